/*
 * Signs request text with a shared key: both texts are reduced to ASCII, and the raw HMAC-SHA256
 * digest is Base64-encoded.
 */
#include "core/utils/encoding/Crypto.h"

#include "platform/storage/Utf8.h"
#include "platform/storage/encoding/Base64.h"
#include "platform/storage/encoding/Digest.h"

namespace NuCore::Utils {

std::string Crypto::GetHMAC(std::string_view authCreationKey, std::string_view requestData) {
    return Base64::Encode(Digest::HmacSha256(Utf8::ToAscii(authCreationKey), Utf8::ToAscii(requestData)));
}

} // namespace NuCore::Utils
