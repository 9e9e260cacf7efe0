#include "core/utils/Application.h"

#include "core/utils/EmbededVersion.h"
#include "platform/math/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace NuCore::Utils {

namespace {

std::vector<std::string_view> Parts(std::string_view version) {
    std::vector<std::string_view> parts;
    for (size_t start = 0; start <= version.size(); start += parts.back().size() + 1)
        parts.push_back(version.substr(start, version.find('.', start) - start));
    return parts;
}

} // namespace

std::string Application::GetApplicationVersion() {
    return EmbededVersion::Version;
}

std::string Application::GetApplicationVersion(int depth) {
    std::vector<std::string_view> parts = Parts(EmbededVersion::Version);
    parts.resize(static_cast<size_t>(std::max(depth, 1)), "0");
    return fmt::format("{}", fmt::join(parts, "."));
}

bool Application::PrecedesVersion(std::string_view version, std::string_view versionToCompare) {
    const auto ours = Parts(version);
    const auto theirs = Parts(versionToCompare);
    for (size_t index = 0; index < theirs.size(); ++index) {
        const int our = ParseInt(ours.at(index)).value();
        const int their = ParseInt(theirs[index]).value();
        if (our != their)
            return our < their;
    }
    return false;
}

} // namespace NuCore::Utils
