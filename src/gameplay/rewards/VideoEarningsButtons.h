#pragma once

#include "platform/scene/Component.h"
#include "settings/GameSettings.h"

class Button;
class Text;
namespace NuCore::UI {
class UIAnimator;
}

/// The buttons that pay out an amount: collect it, or watch a video to double it. A player who keeps passing that up
/// is offered triple. The owner hears of presses and videos, and credits the money itself.
class VideoEarningsButtons : public Component {
public:
    /// The value is the multiplier.
    enum class ButtonTypePressed { COLLECT = 1, DOUBLE = 2, TRIPLE = 3 };
    using Settings = std::shared_ptr<const NuGameSettings::GameSettings::VideoRewardButtonSettings>;
    using ClickCallback = std::function<void(ButtonTypePressed)>;
    using SuccessCallback = std::function<void(ButtonTypePressed, int multiplier)>;

    /// The parts of one button.
    struct ButtonConfig {
        static void Describe(Fields<ButtonConfig>& fields);

        void SetButtonText(const std::string& value) const;
        void SetActive(bool active) const { visual->SetActive(active); }
        void SetButtonInteractable(bool interactable) const;
        void PlayAnimation(const std::string& state) const;

        Handle<NuCore::UI::UIAnimator> anim;
        Handle<Text> text;
        Handle<Button> button;
        Handle<SceneObject> visual;
    };

    static void Describe(Fields<VideoEarningsButtons>& fields);

    /// Shows the buttons after the settings' delays, in whole seconds of real time; a positive override replaces the
    /// collect button's. `onButtonClicked` hears every press first, and `onVideoSuccess` then hears a collect or a
    /// watched video. The last two callbacks may run after these buttons are gone: guard what they capture.
    void Config(int64_t amount, Settings settings, ClickCallback onButtonClicked, SuccessCallback onVideoSuccess,
                bool forceTriple = false, std::function<void()> onAdFailed = {}, float claimDelayOverrideSeconds = -1);
    /// Only stores the two; nothing is shown.
    void Config(int64_t amount, ClickCallback onButtonClicked);
    /// Texts already shown keep the old amount.
    void UpdateAmount(int64_t amount) { m_amount = amount; }
    /// Ignores presses until the next `Config`.
    void Lock() { m_locked = true; }

    static bool HasInternetConnection();
    int GetNumberOfTimesIgnoredDouble() const;

    void OnCollectPressed() { OnButtonPressed(ButtonTypePressed::COLLECT); }
    void OnDoublePressed() { OnButtonPressed(ButtonTypePressed::DOUBLE); }
    void OnTriplePressed() { OnButtonPressed(ButtonTypePressed::TRIPLE); }

private:
    void OnButtonPressed(ButtonTypePressed type);
    /// What happens once the press has come to its end. It needs nothing of this object by then.
    std::function<void()> Completion(ButtonTypePressed type) const;
    void TryShowTriple(bool forceTriple);
    void ShowCollectButton(float delay);

    ButtonConfig m_doubleButton;
    ButtonConfig m_tripleButton;
    ButtonConfig m_collectButton;
    int64_t m_amount = 0;
    bool m_offeringTriple = false;
    bool m_locked = false;
    SuccessCallback m_videoSuccess;
    std::function<void()> m_onAdFailed;
    ClickCallback m_onButtonClicked;
    Settings m_settings;
};
