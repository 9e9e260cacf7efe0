#include "core/utils/encoding/Compression.h"

#include "platform/storage/Utf8.h"
#include "platform/storage/encoding/Base64.h"
#include "platform/storage/encoding/Gzip.h"

namespace NuCore::Utils {

std::string Compression::CompressStringGZip(std::string_view inputString) {
    return Base64::Encode(Gzip::Compress(inputString));
}

std::optional<std::string> Compression::DecompressStringGZip(std::string_view compressedString) {
    const auto stream = Base64::Decode(compressedString);
    const auto text = stream ? Gzip::Decompress(*stream) : std::nullopt;
    if (!text)
        return std::nullopt;
    return std::string(Utf8::WithoutByteOrderMark(*text));
}

} // namespace NuCore::Utils
