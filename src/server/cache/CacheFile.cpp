/*
 * Packs the cache stream behind its length, checks that length on unpacking, and keeps two
 * snapshots on disk by renaming.
 */
#include "server/cache/CacheFile.h"

#include "platform/storage/Files.h"
#include "platform/storage/encoding/Gzip.h"

#include <cstdint>
#include <mutex>

namespace NuServer::CacheFile {
namespace {

constexpr size_t LENGTH_SIZE = 4;

// Shared by Write and DeleteSnapshots, so a deletion cannot fall between the renames of a write.
std::mutex s_cacheWriteLock;

std::filesystem::path Numbered(const std::filesystem::path& directory, const char* suffix) {
    return directory / (SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP + suffix);
}

} // namespace

std::string Pack(std::string_view stream) {
    std::string file;
    // Lowest byte first: a length of 300 is stored as 44, 1, 0, 0.
    for (size_t i = 0; i < LENGTH_SIZE; ++i)
        file += static_cast<char>(stream.size() >> (8 * i));
    return file + Gzip::Compress(stream);
}

std::optional<std::string> Unpack(const std::optional<std::string>& file) {
    if (!file || file->size() < LENGTH_SIZE)
        return {};
    size_t length = 0;
    // The cast to uint8_t keeps bytes from 128 up from being sign-extended into the higher bits.
    for (size_t i = 0; i < LENGTH_SIZE; ++i)
        length |= size_t{static_cast<uint8_t>((*file)[i])} << (8 * i);
    // The length comes from the file, so it is checked before it serves as the limit for
    // decompression.
    if (length > Gzip::DEFAULT_LIMIT)
        return {};
    auto stream = Gzip::Decompress(std::string_view(*file).substr(LENGTH_SIZE), length);
    return stream && stream->size() == length ? stream : std::nullopt;
}

bool Write(const std::filesystem::path& directory, std::string_view stream) {
    std::lock_guard lock(s_cacheWriteLock);
    const auto next = Numbered(directory, ".new"), current = Numbered(directory, "1");
    // The chain stops at the first failure, so a failed write leaves both snapshots untouched.
    const bool written = Files::Write(next, Pack(stream)) &&
                         (!Files::Exists(current) || Files::Rename(current, Numbered(directory, "2"))) &&
                         Files::Rename(next, current);
    if (!written)
        Files::Remove(next);
    return written;
}

void DeleteSnapshots(const std::filesystem::path& directory) {
    std::lock_guard lock(s_cacheWriteLock);
    Files::Remove(directory / SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP);
    Files::Remove(Numbered(directory, "1"));
    Files::Remove(Numbered(directory, "2"));
    Files::Remove(directory / SAVE_CACHE_SERIALIZED);
}

} // namespace NuServer::CacheFile
