#pragma once

#include <string>
#include <string_view>

namespace NuCore::Utils {

class Crypto {
public:
    /// The Base64 HMAC-SHA256 of the data. Characters beyond ASCII count as "?" in both texts, as they do at the back
    /// end.
    static std::string GetHMAC(std::string_view authCreationKey, std::string_view requestData);
};

} // namespace NuCore::Utils
