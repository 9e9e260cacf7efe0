#pragma once

#include <optional>

/// Whether the device has a network. Without a configured back end it has none; with one on loopback it
/// always has; otherwise the machine's interfaces decide.
namespace Reachability {

bool IsOnline();

/// Switches the network on or off, as a phone's flight mode would; with no value the rule above holds again.
void Force(std::optional<bool> online);

} // namespace Reachability
