#pragma once

/// The saved values of the race itself, registered by `BucketGameplay`.
namespace GameSaveKeys {

inline constexpr const char* SAMPLE_LEY = "sample_ley";
inline constexpr const char* DYNAMIC_DIFF_VALUE = "dynamic_diff_value";
inline constexpr const char* MINIGAME_MULTIPLIER = "minigame_multiplier";
inline constexpr const char* SPEED_DECAY = "speed_decay";
inline constexpr const char* FOAM_DECAY = "foam_decay";
inline constexpr const char* NUMBER_DEATHS = "number_deaths";
inline constexpr const char* TURBO_ACTIVE = "turbo_active";
inline constexpr const char* PLAYER_WON_PREVIOUS = "player_won_previous";

} // namespace GameSaveKeys
