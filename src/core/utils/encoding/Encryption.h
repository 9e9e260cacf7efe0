#pragma once

#include <string>
#include <string_view>

namespace NuCore::Utils {

class Encryption {
public:
    /// The MD5 of the text as 32 upper-case hexadecimal digits. Characters beyond ASCII count as "?".
    static std::string CalculateMD5Hash(std::string_view input);
};

} // namespace NuCore::Utils
