// How the object cache is filled from snapshots at start-up.

#include "platform/device/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"
#include "server/Server.h"
#include "server/cache/CacheFile.h"

#include <algorithm>

namespace NuServer {
namespace {

const std::string FILE_TO_LOAD = "FILE_TO_LOAD";
const std::string BAKED_SNAPSHOT = "Configs/tarvo_cache_serialized";

std::optional<std::string> GetStreamForBinary(const std::string& fileName) {
    return Files::Read(DataDirectory::Persistent() / fileName);
}

std::optional<std::string> GetStreamForBZip() {
    return CacheFile::Unpack(GetStreamForBinary(CacheFile::SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP));
}

// Turns the reader's exception into an empty result, so that the loaders can go on to their next
// source.
std::optional<CacheSerializer> TryDeserialize(const std::string& stream) {
    try {
        return CacheSerializer::Deserialize(stream);
    } catch (const std::runtime_error& error) {
        Log::Warning("A snapshot of the object cache is corrupt: {}", error.what());
        return {};
    }
}

} // namespace

// A snapshot that cannot be read gives way to the one before it, and none is deleted: a later write rotates the
// numbered ones away, and the older forms may hold what nothing newer does.
void ServerCache::LoadCache() {
    // The first source that can be read ends the search, so two snapshots are never mixed. The
    // numbered files come first, then the BZip file, then the uncompressed one.
    if (LoadNumberedSnapshot() || LoadCacheSerialized(GetStreamForBZip()) ||
        LoadCacheSerialized(GetStreamForBinary(CacheFile::SAVE_CACHE_SERIALIZED)))
        return;
    LoadWithoutSnapshotFiles();
}

void ServerCache::LoadWithoutSnapshotFiles() {
    // The existence of the baked snapshot decides, not its condition. If it is there but damaged,
    // nothing is loaded and the JSON cache is not tried.
    if (!Resources::Exists(BAKED_SNAPSHOT))
        LoadCacheJSON();
    else if (const auto snapshot = ReadBakedSnapshot())
        Restore(*snapshot);
}

std::optional<CacheSerializer> ServerCache::ReadBakedSnapshot() {
    const auto stream = CacheFile::Unpack(Resources::Read(BAKED_SNAPSHOT));
    return stream ? TryDeserialize(*stream) : std::nullopt;
}

std::string ServerCache::GetFileToLoad(const std::string& fileName) {
    // The preference is used once: it moves into m_fileToLoad and is set back to -1. Later calls
    // then follow the member, which LoadNumberedSnapshot can advance.
    if (const int wanted = Preferences::GetInt(FILE_TO_LOAD, -1); wanted != -1) {
        m_fileToLoad = wanted;
        Preferences::SetInt(FILE_TO_LOAD, -1);
    }
    return fileName + std::to_string(m_fileToLoad);
}

bool ServerCache::LoadNumberedSnapshot() {
    const std::string& name = CacheFile::SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP;
    // Returning here leaves the preference unread, because GetFileToLoad has not been called yet.
    if (!Files::Exists(DataDirectory::Persistent() / (name + "1")) &&
        !Files::Exists(DataDirectory::Persistent() / (name + "2")))
        return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (LoadCacheSerialized(CacheFile::Unpack(GetStreamForBinary(GetFileToLoad(name)))))
            return true;
        // The next GetFileToLoad call builds its name from this number. Starting at 1 with no
        // preference set, the loop tries the file ending in "1" and then the one ending in "2". A
        // preference cannot undo the step, as the first call has already reset it.
        ++m_fileToLoad;
    }
    return false;
}

bool ServerCache::LoadCacheSerialized(const std::optional<std::string>& stream) {
    // The whole stream is decoded before anything is restored, so a corrupt one leaves the cache
    // as it was.
    const auto snapshot = stream ? TryDeserialize(*stream) : std::nullopt;
    if (snapshot)
        Restore(*snapshot);
    return snapshot.has_value();
}

void ServerCache::Restore(const CacheSerializer& snapshot) {
    for (const auto& [id, record] : snapshot.cacheObjects)
        RestoreRecord(id, record);
    for (const auto& [key, request] : snapshot.localCache)
        RestoreRequest(request);
    for (const auto& [key, stored] : snapshot.cacheRequests) {
        auto answer = std::make_shared<ResponseObjectHandler>(*this);
        answer->HandlePostDeserialize(stored);
        RestoreAnswer(key, answer);
    }
}

// Sets the entry directly instead of offering the record as SetObject does, so a later restore of
// the same id wins whatever its age. The mark matters for the next snapshot, whose writer passes
// over records without it.
void ServerCache::RestoreRecord(const std::string& key, Document record) {
    record->SetWriteToDisk();
    m_cachedObjects.Set(key, NewItem(std::move(record)));
}

// Whoever asked is gone with the last run, so nobody is told the outcome.
void ServerCache::RestoreRequest(Request request) {
    // WriteOutLocalCacheSerialized saves only requests with this flag, so it keeps the request in
    // later snapshots until it is no longer active.
    request.retryRequestFromDisk = true;
    m_server.QueueRequest(std::move(request), "", nullptr, nullptr, nullptr, 0, NO_TIMEOUT);
}

void ServerCache::RestoreAnswer(const std::string& key, const Response& answer) {
    answer->SetWriteToDisk(true);
    AddRequest(key, answer);
}

void ServerCache::CleanAndLoadCache(const std::vector<std::string>& objectTypesToKeep,
                                    const std::vector<std::string>& diffsToApplyForFrozen) {
    if (m_server.GetRequestsFrozen()) {
        LoadCache();
        // Diffs are applied in the order given, so a later one works on the result of those before
        // it.
        for (const std::string& version : diffsToApplyForFrozen)
            LoadAndApplyDiff(version);
    } else {
        // Must come before NukeLocalCache, which deletes the snapshot files that this reads. Only
        // records are carried over; saved requests and answers are not.
        const OrderedMap<Document> kept = ReadObjectsToKeep(objectTypesToKeep);
        NukeLocalCache();
        LoadWithoutSnapshotFiles();
        // Comes after the baked load so that a kept record replaces the baked one with the same
        // id.
        for (const auto& [id, record] : kept)
            RestoreRecord(id, record);
    }
    // The snapshot files may just have been deleted, so the new state is written on this thread,
    // before the method returns.
    WriteOutSerializeCache(false);
}

// Newest file first, since the first copy of an id is the one kept.
OrderedMap<Document> ServerCache::ReadObjectsToKeep(const std::vector<std::string>& objectTypes) {
    const std::string& numbered = CacheFile::SAVE_CACHE_SERIALIZED_COMPRESSED_GZIP;
    OrderedMap<Document> kept;
    for (const std::string& name :
         {GetFileToLoad(numbered), numbered + "2", CacheFile::SAVE_CACHE_SERIALIZED_COMPRESSED_BZIP}) {
        const auto stream = CacheFile::Unpack(GetStreamForBinary(name));
        const auto snapshot = stream ? TryDeserialize(*stream) : std::nullopt;
        // An unreadable file is passed over. Unlike LoadCache, this goes on after a file that can
        // be read, so the result may combine several.
        if (!snapshot)
            continue;
        for (const auto& [id, record] : snapshot->cacheObjects)
            if (std::ranges::count(objectTypes, record->objectType) > 0 && !kept.Contains(id))
                kept.Set(id, record);
    }
    return kept;
}

} // namespace NuServer
