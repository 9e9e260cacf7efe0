#pragma once

namespace NuCore::Utils {

struct EmbededVersion {
    static constexpr const char* Version = "1.1.2.1342";
};

} // namespace NuCore::Utils
