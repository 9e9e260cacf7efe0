#pragma once

#include <string>

/// Runtime permissions. Stand-in service "Permissions": none is held at first, and every request is granted.
namespace Permissions {

constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

bool IsGranted(const std::string& permission);

/// Asks the player, who answers on a later frame.
void Request(const std::string& permission);

} // namespace Permissions
