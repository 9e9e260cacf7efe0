/*
 * Computes digests with OpenSSL into a buffer large enough for any of its hashes, then returns
 * just the bytes that were filled in; ToHex turns such raw bytes into text.
 */
#include "platform/storage/encoding/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

std::string Digest::Md5(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    // The length is passed explicitly because a digest may contain zero bytes; for MD5 it is 16.
    return std::string(digest, digest + size);
}

std::string Digest::HmacSha256(std::string_view key, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    // OpenSSL reads a null key as "the key of the last call", not as the empty key.
    const char* keyBytes = key.empty() ? "" : key.data();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), data, bytes.size(), digest, &size))
        throw std::runtime_error("HMAC-SHA256 is not available");
    return std::string(digest, digest + size);
}

std::string Digest::ToHex(std::string_view bytes) {
    std::string text;
    // The cast keeps bytes above 7F from counting as negative where char is signed. The bytes 0A
    // and E9 give "0AE9".
    for (const char byte : bytes)
        text += fmt::format("{:02X}", static_cast<unsigned char>(byte));
    return text;
}
