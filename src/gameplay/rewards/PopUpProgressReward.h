#pragma once

#include "core/ui/PopUpBase.h"
#include "gameplay/rewards/ProgressRewardManager.h"

class Image;

namespace NuGameplay {

class ProgressRewardItem;

/// Fills the meter of the next cosmetic after a win. When it is full the player takes the cosmetic or passes it up;
/// otherwise the pop-up closes by itself. Exactly one result is reported.
class PopUpProgressReward : public NuCore::UI::PopUpBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Popups/PopUpProgressReward";
    /// Seconds for which a meter that is not full stays, where the settings give none.
    static constexpr float CONTINUE_DELAY = 2;

    static void Describe(Fields<PopUpProgressReward>& fields);
    static bool IsShowing() { return static_cast<bool>(s_showing); }

    /// Starts the fill for a won level. There must be a cosmetic left to unlock.
    void Config(int levelForOverride, ProgressRewardManager::Callback callback);
    void SetUnlockID(std::string clientID) { m_unlockClientID = std::move(clientID); }

    /// The item calls this when its fill has ended.
    virtual void ProgressFlowComplete(bool hasUnlocked);
    virtual void OnRewardVideoClicked();
    virtual void OnNoThanksPressed();
    /// Whoever opened it is waiting for a result.
    bool AllowHardBackButtonPress() const override { return false; }

private:
    Routine UnlockedFlow();
    Routine StillLockedFlow();
    void CloseAndTryCallback(ProgressRewardManager::Result result);

    static inline Handle<PopUpProgressReward> s_showing;

    Handle<ProgressRewardItem> m_progressRewardItem;
    Handle<SceneObject> m_rewardedVideoButton;
    Handle<SceneObject> m_noThanksButton;
    Handle<Image> m_iconImage;
    std::string m_unlockClientID;
    ProgressRewardManager::Callback m_levelCompleteCallback;
};

} // namespace NuGameplay
