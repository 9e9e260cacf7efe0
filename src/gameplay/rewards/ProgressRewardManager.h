#pragma once

#include "core/scene/MonoSingleton.h"
#include "platform/scene/Event.h"
#include "settings/GameSettings.h"

/// The meter that each won level fills toward the next cosmetic, kept for each cosmetic in percent.
class ProgressRewardManager : public NuCore::Utils::MonoSingleton<ProgressRewardManager> {
public:
    /// How the flow ended: the cosmetic was taken, or passed up, or the meter is not full, or nothing was shown.
    enum class Result { AdRewardShown, RewardRejected, RewardInProgress, PopupNotShown };
    using Callback = std::function<void(Result)>;

    static constexpr float TARGET_PERCENT = 100;

    static inline Event<> ItemFillStartedEvent;
    /// Passes the cosmetic's id, and whether its meter is full.
    static inline Event<const std::string&, bool> ItemFillEndedEvent;
    /// The cosmetic of that id is on offer.
    static inline Event<const std::string&> ItemAtTargetPercent;
    static void SendItemFillStartedEvent() { ItemFillStartedEvent.Raise(); }
    static void SendItemFillEndedEvent(const std::string& clientID, bool unlocked) {
        ItemFillEndedEvent.Raise(clientID, unlocked);
    }
    static void SendItemAtTargetPercent(const std::string& clientID) { ItemAtTargetPercent.Raise(clientID); }

    /// The current settings block, or a disabled one when the document has none.
    static std::shared_ptr<const NuGameSettings::GameSettings::ProgressRewardSettings> Settings();
    static bool IsEnabled();
    /// The percent that winning that level adds.
    static int GetRewardIncreaseForLevel(int levelCompletionIndex);
    static int GetDefaultReward();

    static float GetRewardProgressFromClientID(const std::string& clientID);
    static void SetNewProgressForClientID(const std::string& clientID, float progress);
    static bool HasProgressedEnoughToUnlock(const std::string& clientID) {
        return GetRewardProgressFromClientID(clientID) >= TARGET_PERCENT;
    }
    static void UserSkippedReward(const std::string& clientID) { SetNewProgressForClientID(clientID, 0); }

    /// Shows the pop-up for a won level and calls back once as it closes, or at once when there is nothing to show.
    /// While the pop-up is showing, a request is dropped without a call back.
    void TryDoUnlockFlow(int levelForOverride, Callback callback);

private:
    void Init() override {}
};
