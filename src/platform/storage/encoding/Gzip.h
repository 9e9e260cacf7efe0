#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// gzip streams (RFC 1952), usable from any thread.
namespace Gzip {

/// Far above anything the game stores, and far below what a hostile stream could unpack to.
constexpr size_t DEFAULT_LIMIT = size_t{64} << 20;

std::string Compress(std::string_view bytes);

/// The content of every member of the stream, in turn, or nothing when it is damaged, cut short, followed by bytes
/// that are no member, or unpacks to more than `limit` bytes.
std::optional<std::string> Decompress(std::string_view stream, size_t limit = DEFAULT_LIMIT);

} // namespace Gzip
