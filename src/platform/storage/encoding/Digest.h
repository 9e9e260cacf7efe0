#pragma once

#include <string>
#include <string_view>

/// Hashes of bytes. Results are raw bytes.
namespace Digest {

std::string Md5(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// Two upper-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);

} // namespace Digest
