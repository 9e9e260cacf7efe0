#pragma once

/// The named places at which the game asks for ads.
namespace AdLocations {

namespace Int {
inline constexpr const char* GAME_OVER_WIN = "completeStage";
inline constexpr const char* GAME_OVER_FAIL = "failStage";
} // namespace Int

namespace Reward {
inline constexpr const char* TURBO_BUTTON = "turboButton";
} // namespace Reward

} // namespace AdLocations
