/*
 * Compares dotted version numbers part by part to pick the listed diffs that are newer than the
 * stored version.
 */
#include "server/cache/DiffVersions.h"

#include "platform/math/Format.h"
#include "platform/storage/Resources.h"

#include <sstream>

namespace NuServer {
namespace {

// Empty for a text that is no version, so that it comes before every version.
std::vector<int> PartsOf(const std::string& version) {
    std::vector<int> parts;
    std::istringstream text(version);
    for (std::string part; std::getline(text, part, '.');) {
        const auto number = ParseInt(part);
        if (!number)
            return {};
        parts.push_back(*number);
    }
    return parts;
}

} // namespace

std::vector<std::string> DiffVersionsAfter(const std::string& storedVersion) {
    const std::vector<int> stored = PartsOf(storedVersion);
    std::vector<std::string> versions;
    std::istringstream lines(Resources::Read("Configs/Diffs/DiffVersions").value_or(""));
    // Vectors compare as numbers from the left, so 1.10 follows 1.9 and 1.2.1 follows 1.2. An
    // empty stored vector would come before every version and select them all, hence the test
    // ahead of the first read.
    for (std::string line; !stored.empty() && lines >> line;)
        if (PartsOf(line) > stored)
            versions.push_back(line);
    return versions;
}

} // namespace NuServer
