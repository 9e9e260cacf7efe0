/*
 * Ties wire keys to members for the prize box, cosmetics, progress reward, earnings buttons and
 * the game's notifications. GameplaySettings is the parent of the first three, and their own
 * AddMappings describe the nested objects. What happens to a block the document leaves out is
 * decided later, in BorrowRequiredBlocks, so a new nested block that readers cannot do without
 * must be listed there too.
 */
#include "settings/blocks/GameplaySettings.h"

namespace NuGameSettings {

// cosmeticUnlockOrder holds chest numbers here, while the same key in CosmeticSettings holds
// client ids as text.
void GameSettings::PrizeBoxSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"giveKeyEveryX", &PrizeBoxSettings::giveKeyEveryX},
        {"prizeOrder", &PrizeBoxSettings::prizeOrder},
        {"cosmeticUnlockOrder", &PrizeBoxSettings::cosmeticUnlockOrder},
        {"adLocation", &PrizeBoxSettings::adLocation},
        {"timeBeforeNoThanksAppears", &PrizeBoxSettings::timeBeforeNoThanksAppears},
        {"forceCosmeticAfterX", &PrizeBoxSettings::forceCosmeticAfterX},
        {"repeatLastXPrizeOrder", &PrizeBoxSettings::repeatLastXPrizeOrder},
        {"enabled", &PrizeBoxSettings::enabled},
        {"repeatLastCosmeticUnlockOrder", &PrizeBoxSettings::repeatLastCosmeticUnlockOrder},
        {"prizeOrderScalar", &PrizeBoxSettings::prizeOrderScalar},
    });
}

// A document whose gameplay block lacks this one takes the built-in block whole. If this block
// came with an empty unlock order, the order stays empty.
void GameSettings::CosmeticSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"cosmeticUnlockOrder", &CosmeticSettings::cosmeticUnlockOrder},
        {"unlockEveryLevel", &CosmeticSettings::unlockEveryLevel},
        {"timeBeforeMissOutShown", &CosmeticSettings::timeBeforeMissOutShown},
    });
}

// With a default of 25 and overrides of 50 and -1, level index 0 adds 50 percent and index 1 falls
// back to 25.
void GameSettings::ProgressRewardSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"progressTowardsRewardDefault", &ProgressRewardSettings::progressTowardsRewardDefault},
        {"progressTowardsRewardOverride", &ProgressRewardSettings::progressTowardsRewardOverride},
        {"fillLerpTime", &ProgressRewardSettings::fillLerpTime},
        {"isEnabled", &ProgressRewardSettings::isEnabled},
        {"useRewardAd", &ProgressRewardSettings::useRewardAd},
        {"adLocation", &ProgressRewardSettings::adLocation},
        {"timeBeforeNoThanksShown", &ProgressRewardSettings::timeBeforeNoThanksShown},
        {"stillLockedContinueTime", &ProgressRewardSettings::stillLockedContinueTime},
    });
}

// If the whole block is left out, a built-in loopXLevels of 10 is copied. If the block came
// without that key, the value stays 0, since a missing number cannot be told from a sent one.
void GameSettings::GameplaySettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"prizeBoxSettings", &GameplaySettings::prizeBoxSettings},
        {"cosmeticSettings", &GameplaySettings::cosmeticSettings},
        {"progressRewardSettings", &GameplaySettings::progressRewardSettings},
        {"loopXLevels", &GameplaySettings::loopXLevels},
        {"restartButtonOn", &GameplaySettings::restartButtonOn},
    });
}

void GameSettings::VideoRewardButtonSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({
        {"adLocationDouble", &VideoRewardButtonSettings::adLocationDouble},
        {"adLocationTriple", &VideoRewardButtonSettings::adLocationTriple},
        {"earningsType", &VideoRewardButtonSettings::earningsType},
        {"ignoreDoubleTargetShowTriple", &VideoRewardButtonSettings::ignoreDoubleTargetShowTriple},
        {"collectButtonDelayTime", &VideoRewardButtonSettings::collectButtonDelayTime},
        {"doubleTripleButtonDelayTime", &VideoRewardButtonSettings::doubleTripleButtonDelayTime},
        {"resetDoubleIgnoreCount", &VideoRewardButtonSettings::resetDoubleIgnoreCount},
    });
}

// A block that came without maxOfflineEarnings borrows the built-in one.
void GameSettings::ProjectPushNotificationSettings::AddMappings(NuServer::ServerObjectMappings& keys) const {
    keys.Add({{"maxOfflineEarnings", &ProjectPushNotificationSettings::maxOfflineEarnings}});
}

} // namespace NuGameSettings
