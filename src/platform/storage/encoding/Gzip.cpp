/*
 * Packs and unpacks gzip data in memory with zlib. Compress works in a single step into a buffer
 * of sufficient size, while Decompress goes block by block, since the size of its result is not
 * known beforehand.
 */
#include "platform/storage/encoding/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <stdexcept>

namespace {

/// The largest window, plus the flag that asks zlib for the gzip wrapping.
constexpr int GZIP_WINDOW = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;

z_stream StreamOver(std::string_view input) {
    // Zeroed members make zlib use its own allocator. The stream only points at the input, which
    // must outlive it.
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

} // namespace

std::string Gzip::Compress(std::string_view bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("Cannot start compressing");

    // The bound depends on the settings of deflateInit2, so it is taken after that call; it lets
    // one deflate with Z_FINISH complete.
    std::string output(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    const int result = deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("Cannot compress");
    return output;
}

std::optional<std::string> Gzip::Decompress(std::string_view input, size_t limit) {
    z_stream stream = StreamOver(input);
    if (inflateInit2(&stream, GZIP_WINDOW) != Z_OK)
        return std::nullopt;

    std::string output;
    int result = Z_OK;
    // Output of exactly the limit goes on, as the end of the stream may not have been seen yet.
    // The excess is at most one block.
    while (result == Z_OK && output.size() <= limit) {
        char block[16384];
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        // Input that is cut short ends in Z_BUF_ERROR once no progress is possible, which leaves
        // the loop.
        result = inflate(&stream, Z_NO_FLUSH);
        // Counted from the block, because inflateReset sets total_out back to zero between
        // members.
        output.append(block, sizeof block - stream.avail_out);
        // A stream may hold several members, whose contents follow one another; anything else after one is damage.
        if (result == Z_STREAM_END && stream.avail_in > 0)
            result = inflateReset(&stream);
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END || output.size() > limit)
        return std::nullopt;
    return output;
}
