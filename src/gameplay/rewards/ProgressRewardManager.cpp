/*
 * Stores the meters, works out what a won level adds, and decides whether the pop-up opens.
 * Percentages are saved under one key with the cosmetic's id as a suffix argument, so each
 * cosmetic has its own. TryDoUnlockFlow is the way in; the item then reads and writes the meter
 * through the static methods.
 */
#include "gameplay/rewards/ProgressRewardManager.h"

#include "core/facade/Nuvora.h"
#include "core/utils/ListExtensions.h"
#include "gameplay/GameplaySaveKeys.h"
#include "gameplay/cosmetics/CosmeticManager.h"
#include "gameplay/rewards/PopUpProgressReward.h"
#include "settings/blocks/GameplaySettings.h"

using NuGameplay::CosmeticManager;
using NuGameplay::PopUpProgressReward;
using NuGameSettings::GameSettings;

// Never null, so callers read through the result without a check.
std::shared_ptr<const GameSettings::ProgressRewardSettings> ProgressRewardManager::Settings() {
    const auto gameplay = Nuvora::GetGameSettings()->gameplaySettings;
    return gameplay && gameplay->progressRewardSettings ? gameplay->progressRewardSettings
                                                        : std::make_shared<GameSettings::ProgressRewardSettings>();
}

bool ProgressRewardManager::IsEnabled() {
    return Settings()->isEnabled;
}

int ProgressRewardManager::GetRewardIncreaseForLevel(int levelCompletionIndex) {
    // Copied, because the settings block may be a temporary that is gone once this statement ends.
    const std::vector<int> overrides = Settings()->progressTowardsRewardOverride;
    // With overrides of 40, 0 and -1, level 0 adds 40, level 1 adds nothing, and level 2 and those
    // past the end add the default.
    const bool overridden =
        ListExtensions::IsValidIndex(overrides, levelCompletionIndex) && overrides[levelCompletionIndex] >= 0;
    return overridden ? overrides[levelCompletionIndex] : GetDefaultReward();
}

int ProgressRewardManager::GetDefaultReward() {
    return Settings()->progressTowardsRewardDefault;
}

float ProgressRewardManager::GetRewardProgressFromClientID(const std::string& clientID) {
    return Nuvora::GetFloat(GameplaySaveKeys::PROGRESS_REWARD_CURRENT_PROGRESS, 0, clientID);
}

void ProgressRewardManager::SetNewProgressForClientID(const std::string& clientID, float progress) {
    Nuvora::SetFloat(GameplaySaveKeys::PROGRESS_REWARD_CURRENT_PROGRESS, progress, clientID);
}

void ProgressRewardManager::TryDoUnlockFlow(int levelForOverride, Callback callback) {
    const Handle<CosmeticManager> cosmetics = CosmeticManager::Instance();
    if (!cosmetics->HasUnlockedAllItemsInCosmeticOrder()) {
        if (PopUpProgressReward::IsShowing())
            return;
        // The callback is moved only once a pop-up exists, so if none could be opened it is still
        // intact for the call below.
        if (IsEnabled() && cosmetics->GetNextUnlock(false))
            if (const auto popUp =
                    PopUpProgressReward::ShowPopup<PopUpProgressReward>(PopUpProgressReward::TEMPLATE_PATH, {}))
                return popUp->Config(levelForOverride, std::move(callback));
    }
    if (callback)
        callback(Result::PopupNotShown);
}
