/*
 * Wraps OpenSSL's block coders, which share one signature, in a helper that allocates the output
 * and trims it to the size the coder reports.
 */
#include "platform/storage/encoding/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace {

using Coder = int (*)(unsigned char*, const unsigned char*, int);

std::optional<std::string> Run(Coder coder, std::string_view input, size_t room) {
    std::string output(room, '\0');
    const int size = coder(reinterpret_cast<unsigned char*>(output.data()),
                           reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (size < 0)
        return std::nullopt;
    output.resize(static_cast<size_t>(size));
    return output;
}

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    // The extra byte holds the NUL that the encoder appends: 4 bytes give 8 characters and need
    // room for 9.
    return *Run(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4 + 1);
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    // OpenSSL takes "=" anywhere and decodes it as zero bits, so the padding is checked and cut here.
    const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
    if (text.size() % 4 != 0 || !(padding.empty() || padding == "=" || padding == "=="))
        return std::nullopt;
    auto bytes = Run(EVP_DecodeBlock, text, text.size());
    // The decoder skips white space at the ends, which shows as a short result and is refused
    // here.
    if (!bytes || bytes->size() != text.size() / 4 * 3)
        return std::nullopt;
    // Each group decodes to 3 bytes, padding included: "QQ==" gives 3, less 2 for the padding,
    // leaving "A".
    bytes->resize(bytes->size() - padding.size());
    return bytes;
}
