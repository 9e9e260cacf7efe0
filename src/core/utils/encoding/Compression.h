#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace NuCore::Utils {

class Compression {
public:
    /// The Base64 of a gzip stream that holds the text.
    static std::string CompressStringGZip(std::string_view inputString);

    /// The reverse, without a leading byte-order mark; nothing when the input is damaged.
    static std::optional<std::string> DecompressStringGZip(std::string_view compressedString);
};

} // namespace NuCore::Utils
