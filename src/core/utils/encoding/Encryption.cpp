/*
 * Hashes the ASCII form of a text with MD5 and spells out the digest.
 */
#include "core/utils/encoding/Encryption.h"

#include "platform/storage/Utf8.h"
#include "platform/storage/encoding/Digest.h"

namespace NuCore::Utils {

std::string Encryption::CalculateMD5Hash(std::string_view input) {
    return Digest::ToHex(Digest::Md5(Utf8::ToAscii(input)));
}

} // namespace NuCore::Utils
