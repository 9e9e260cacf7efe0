#pragma once

#include <string>
#include <vector>

namespace NuServer {

/// The versions later than `storedVersion` for which the app brings a diff of the cache, in the order listed.
/// None when the stored version is empty or malformed.
std::vector<std::string> DiffVersionsAfter(const std::string& storedVersion);

} // namespace NuServer
