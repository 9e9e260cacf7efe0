#include "core/utils/Encryption.h"

#include "platform/storage/Digest.h"
#include "platform/storage/Utf8.h"

namespace NuCore::Utils {

std::string Encryption::CalculateMD5Hash(std::string_view input) {
    return Digest::ToHex(Digest::Md5(Utf8::ToAscii(input)));
}

} // namespace NuCore::Utils
