#pragma once

#include "platform/content/Template.h"

class Button;
class Text;
namespace NuCore::UI {
class UIAnimator;
}

namespace NuGameplay {

/// Shows one upgrade and buys its next level. A level that stays out of reach is offered for a video instead, and an
/// arrow points out one that the player can afford.
class UpgradeButton : public Component {
public:
    enum class CostType { MONEY, VIDEO };

    static constexpr const char* ANIM_DEFAULT = "Default";
    static constexpr const char* ANIM_VIDEOREWARD = "VideoReward";
    static constexpr const char* ANIM_DISABLED = "Disabled";
    static constexpr const char* ANIM_MAX = "Max";
    static constexpr const char* ANIM_PRESS = "Press";
    /// Seconds that the press effect lives.
    static constexpr float VFX_PRESS_SPAWN_TIME = 1;

    static void Describe(Fields<UpgradeButton>& fields);

    void OnPressed();
    /// Refreshes the texts, the hint and the state.
    void UpdateUI();
    /// Plays the press, then goes back to the state that is due.
    void PlayPressAnim();
    bool IsAtLevelCap() const;
    bool IsAffordable() const;

private:
    void OnCreate() override;
    void OnEnable() override { UpdateUI(); }
    void OnStart() override;
    void HandleGameStarted() const;

    void CoinPurchase();
    void VideoPurchase();
    void TrySetUpVideoReward();
    bool RandomVideoRewardChance() const;
    void OfferVideo();

    void UpdateHint() const;
    void EnableUpgradeHint(bool enable) const;
    void SetMaxLevelVisual() const;
    void Play(const char* state) const;
    void SpawnPressVFX() const;

    /// The upgrade's name.
    std::string m_type;
    /// The level's pattern, or its key when the upgrades are localised.
    std::string m_levelString = "Level {0}";
    std::string m_costValueFormat;
    Handle<Text> m_cost;
    Handle<Button> m_button;
    // The rest may be left out.
    Handle<Text> m_level;
    Handle<Text> m_name;
    Handle<Text> m_value;
    Handle<SceneObject> m_FTUEUpgradeArrow;
    /// Shown while every upgrade has its hint on.
    Handle<SceneObject> m_uiBlocker;
    Handle<NuCore::UI::UIAnimator> m_uiAnimator;
    Template m_onPressVFX;

    CostType m_costType = CostType::MONEY;
    bool m_started = false;
};

} // namespace NuGameplay
