#pragma once

#include <string>
#include <string_view>

namespace NuCore::Utils {

/// The version of this build.
class Application {
public:
    static std::string GetApplicationVersion();

    /// The first `depth` parts of the version, at least one, padded with ".0".
    static std::string GetApplicationVersion(int depth);

    /// Whether `version` is the earlier, judged over the parts of `versionToCompare`.
    /// Throws when a part that has to be compared is missing or no number.
    static bool PrecedesVersion(std::string_view version, std::string_view versionToCompare);
};

} // namespace NuCore::Utils
