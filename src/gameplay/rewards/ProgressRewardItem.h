#pragma once

#include "platform/scene/Component.h"

class Image;
class Text;
namespace NuCore::UI {
class UIAnimator;
}

namespace NuGameplay {

struct CosmeticData;
class PopUpProgressReward;

/// The cosmetic in the progress pop-up: its picture comes out from under its silhouette as the meter fills.
class ProgressRewardItem : public Component {
public:
    static constexpr const char* UNLOCKED_ANIM = "Unlocked";
    static constexpr const char* STILL_LOCKED_ANIM = "StillLocked";
    /// Seconds before the fill begins.
    static constexpr float LERP_WAIT = 0.5f;
    static constexpr float HAPTICS_EVERY_X_SECONDS = 0.1f;

    static void Describe(Fields<ProgressRewardItem>& fields);

    /// Picks the cosmetic and starts to fill it. One left full last time is skipped for the next.
    void Config(int levelForOverride, Handle<PopUpProgressReward> popup);
    /// Only after `Config`.
    const CosmeticData& Cosmetic() const { return *m_cosmeticData; }
    void UpdateDisplay(float newPercentage) const;

private:
    void GetUnlockData();
    Routine Fill(int levelForOverride);
    void EndFill();

    /// The silhouette, which drains.
    Handle<Image> m_fillImageDisplay;
    Handle<Text> m_progressDisplayText;
    std::string m_percentageFormat = "{0}%";
    // These three may be left out.
    Handle<Image> m_displayImage;
    Handle<Image> m_fillImageBar;
    Handle<NuCore::UI::UIAnimator> m_uiAnimator;

    Handle<PopUpProgressReward> m_progressRewardPopup;
    std::shared_ptr<CosmeticData> m_cosmeticData;
    float m_currentProgress = 0;
};

} // namespace NuGameplay
