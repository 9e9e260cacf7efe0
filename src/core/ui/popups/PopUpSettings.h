#pragma once

#include "core/ui/PopUpBase.h"

namespace NuUserInterface {

/// The sound and vibration switches, a feedback mail and the privacy policy.
class PopUpSettings : public NuCore::UI::PopUpBase {
public:
    static constexpr const char* PATH = "Prefabs/Popups/PopUpSettings";
    static constexpr const char* ANIM_ON = "On";
    static constexpr const char* ANIM_OFF = "Off";
    static constexpr const char* ANIM_SLIDEON = "SlideOn";
    static constexpr const char* ANIM_SLIDEOFF = "SlideOff";

    static void Describe(Fields<PopUpSettings>& fields);

    /// Escapes text for a "mailto:" address, in which a space is "%20".
    static std::string MyEscapeURL(const std::string& url);

    /// Switches sound effects only; music is not touched.
    void OnSoundTogglePressed();
    void OnHapticTogglePressed();
    /// Opens a mail to fill in, or the info pop-up when there is no network.
    void OnEmailPressed();
    void OnPrivacyPolicyPressed();
    void OnClosePressed();

private:
    void OnStart() override;
    void ConfigureSound();
    void ConfigureHaptic();
    /// Both links are always offered, so there is nothing to set up.
    void ConfigureFeedback() {}
    void ConfigurePrivacyPolicy() {}

    Handle<NuCore::UI::UIAnimator> m_soundToggle;
    Handle<SceneObject> m_hapticToggleGroup;
    Handle<NuCore::UI::UIAnimator> m_hapticToggle;
    Handle<SceneObject> m_feedbackButton;
    Handle<SceneObject> m_privacyPolicyButton;
};

} // namespace NuUserInterface
