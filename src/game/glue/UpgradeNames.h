/*
 * Names the upgrades whose values are asked of the upgrade manager.
 */
#pragma once

namespace UpgradeNames {

inline constexpr const char* FOAM = "upgrade_foam";
inline constexpr const char* SPEED = "upgrade_speed";
inline constexpr const char* OFFLINE_EARNINGS = "upgrade_offline_earnings";

} // namespace UpgradeNames
