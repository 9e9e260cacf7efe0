/*
 * Names the saved values of the gameplay features in one place, so that code which reads or writes
 * a value can share one spelling. The strings identify stored data: changing one cuts the link to
 * what was saved under it, while renaming a constant does not. Each string must stay unique.
 */
#pragma once

/// The saved values of the meta features. The game registers them in one of its save buckets.
namespace GameplaySaveKeys {

// These are plain character pointers, so == compares addresses; compare the text instead. Being
// inline, each constant is a single object across all the sources that include it.
inline constexpr const char* SIMPLE_BANK_MONEY = "simple_bank_money";
inline constexpr const char* BEST_SCORE = "best_score";
inline constexpr const char* CURRENT_XP = "current_xp";
inline constexpr const char* CURRENT_LEVEL = "current_level";
// Separate from CURRENT_LEVEL, under a key of its own.
inline constexpr const char* PROGRESS_MANAGER_LEVEL = "progress_manager_level";
inline constexpr const char* PROGRESS_MANAGER_STAGE = "progress_manager_stage";
inline constexpr const char* UPGRADE_MANAGER_UPGRADE = "upgrade_manager_upgrade";
inline constexpr const char* WHILE_AWAY_TIME_STAMP = "while_away_time_stamp";
inline constexpr const char* UPGRADE_PURCHASED = "upgrade_purchased";
inline constexpr const char* UPGRADE_UNAFFORD_COST = "upgrade_unafford_cost";
inline constexpr const char* UNLOCKED_ITEMS = "unlocked_items";
inline constexpr const char* SKIPPED_ITEMS = "skipped_items";
inline constexpr const char* CURRENT_COSMETIC = "current_cosmetic";
inline constexpr const char* PRIZE_BOX_KEYS = "prize_box_keys";
inline constexpr const char* PRIZE_BOX_CURRENT_INDEX = "prize_box_current_index";
inline constexpr const char* PROGRESS_REWARD_CURRENT_PROGRESS = "progress_reward_current_progress";
inline constexpr const char* SEEN_COSMETICS = "seen_cosmetics";
inline constexpr const char* DOUBLE_BUTTON_IGNORE_COUNT = "double_button_ignore_count";
inline constexpr const char* VISITS_TO_PRIZE_BOX_SCREEN = "visits_to_prize_box_screen";
inline constexpr const char* COSMETIC_UNLOCK_INDEX = "cosmetic_unlock_index";
// VISITS_TO_PRIZE_BOX_SCREEN is a prefix of this key, so keys must be matched whole.
inline constexpr const char* VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC = "visits_to_prize_box_screen_no_cosmetic";
inline constexpr const char* UPGRADE_AFFORD_COST = "upgrade_afford_cost";
inline constexpr const char* UPGRADE_DECAY = "upgrade_decay";

} // namespace GameplaySaveKeys
