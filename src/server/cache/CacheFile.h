#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The object cache's files, and their layout: a 32-bit little-endian length, then a gzip stream of that many bytes.
namespace NuServer::CacheFile {

/// Followed by 1 for the current snapshot and by 2 for the one before.
inline const std::string SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP = "tarvo_cache.dat.gz";
// Earlier versions of the app wrote these three; they are only read.
inline const std::string SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP = "tarvo_cache.dat.bz"; // gzip, despite its name
inline const std::string SAVE_CACHE_SERIALIZED = "tarvo_cache.dat";                    // the bare stream
inline const std::string SAVE_FILE = "tarvo_cache.txt";                                // JSON

/// The bytes of a file that holds the stream.
std::string Pack(std::string_view stream);

/// The stream inside a file's bytes; nothing when there is no file, or it is cut short, damaged or absurdly large.
std::optional<std::string> Unpack(const std::optional<std::string>& file);

/// Makes the stream the current snapshot and keeps the one before. Nothing rotates until the new file is complete.
/// Usable from any thread.
bool Write(const std::filesystem::path& directory, std::string_view stream);

/// Deletes every snapshot file. The JSON cache stays.
void DeleteSnapshots(const std::filesystem::path& directory);

} // namespace NuServer::CacheFile
