/*
 * Lists the keys that the game saves, split into two named buckets, and adds those buckets to the
 * save store's list. The constructors hold nothing but a bucket name and its keys; values are read
 * and written elsewhere through the `Nuvora` calls, as `UpgradeDecayData` does with the two decay
 * keys.
 */
#include "game/glue/ProjectSaveDataInterface.h"

#include "game/glue/GameSaveKeys.h"
#include "gameplay/GameplaySaveKeys.h"

using namespace GameplaySaveKeys;
using namespace GameSaveKeys;

// None of these names is declared in `GameSaveKeys`; `UPGRADE_DECAY` is a different constant from
// the `SPEED_DECAY` and `FOAM_DECAY` of the bucket below. Both key namespaces are opened above, so
// a name declared in both would be ambiguous here and fail to compile.
BucketGameplaySubmodule::BucketGameplaySubmodule()
    : BucketBase("BUCKET_GAMEPLAYSUBMODULE", {SIMPLE_BANK_MONEY,
                                              BEST_SCORE,
                                              CURRENT_XP,
                                              CURRENT_LEVEL,
                                              PROGRESS_MANAGER_LEVEL,
                                              PROGRESS_MANAGER_STAGE,
                                              UPGRADE_MANAGER_UPGRADE,
                                              WHILE_AWAY_TIME_STAMP,
                                              UPGRADE_PURCHASED,
                                              UPGRADE_UNAFFORD_COST,
                                              UNLOCKED_ITEMS,
                                              SKIPPED_ITEMS,
                                              CURRENT_COSMETIC,
                                              PRIZE_BOX_KEYS,
                                              PRIZE_BOX_CURRENT_INDEX,
                                              PROGRESS_REWARD_CURRENT_PROGRESS,
                                              SEEN_COSMETICS,
                                              DOUBLE_BUTTON_IGNORE_COUNT,
                                              VISITS_TO_PRIZE_BOX_SCREEN,
                                              COSMETIC_UNLOCK_INDEX,
                                              VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC,
                                              UPGRADE_AFFORD_COST,
                                              UPGRADE_DECAY}) {}

// Names all eight constants of `GameSaveKeys`. A key added there does not join the bucket by
// itself and has to be listed here as well.
BucketGameplay::BucketGameplay()
    : BucketBase("BUCKET_GAMEPLAY", {SAMPLE_LEY, DYNAMIC_DIFF_VALUE, MINIGAME_MULTIPLIER, SPEED_DECAY, FOAM_DECAY,
                                     NUMBER_DEATHS, TURBO_ACTIVE, PLAYER_WON_PREVIOUS}) {}

// Appends without clearing, so buckets already in the list stay. The list takes ownership of both
// objects.
void ProjectSaveDataInterface::CreateProjectBuckets(NuCore::SaveData::BucketList& bucketsToAdd) {
    bucketsToAdd.push_back(std::make_unique<BucketGameplaySubmodule>());
    bucketsToAdd.push_back(std::make_unique<BucketGameplay>());
}
