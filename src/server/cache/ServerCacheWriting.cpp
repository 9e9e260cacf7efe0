// How the object cache writes its snapshot.

#include "core/scene/CoroutineHelper.h"
#include "core/utils/VendorID.h"
#include "core/utils/WaitForThreadedTask.h"
#include "platform/device/Log.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/encoding/Nrbf.h"
#include "server/Server.h"
#include "server/cache/CacheFile.h"
#include "server/records/ServerObjectFactory.h"

namespace NuServer {
namespace {

bool ProcessFileCacheWrite(const std::filesystem::path& dataPath, const std::string& stream) {
    const bool written = CacheFile::Write(dataPath, stream);
    if (!written)
        Log::Error("Failed to serialize. Reason: the cache file could not be written");
    return written;
}

Routine EnumProcesFileCacheWrite(std::filesystem::path dataPath, std::string stream) {
    co_await NuCore::Utils::WaitForThreadedTask([dataPath, stream] { ProcessFileCacheWrite(dataPath, stream); });
}

} // namespace

// Built apart, so that an answer too large for the file replaces none of the records that the cache holds. Its extra
// data is left out, whose event is for the answer that is kept.
bool ServerCache::CanKeep(JsonTable resources) const {
    resources.Remove("extra_data");
    ServerCache alone(m_server);
    const ResponseObjectHandler answer(std::move(resources), alone);
    CacheSerializer snapshot;
    for (const auto& [id, item] : alone.m_cachedObjects)
        snapshot.cacheObjects.Set(id, item->objectData);
    try {
        snapshot.Serialize();
        return true;
    } catch (const Nrbf::Error&) {
        return false;
    }
}

void ServerCache::WriteOutSerializeCache(bool threaded) {
    CacheSerializer snapshot;
    WriteOutLocalCacheSerialized(snapshot);
    WriteOutCachedRequestsSerialized(snapshot); // before the records, because it marks those that the answers need
    WriteOutCachedObjectsSerialize(snapshot);

    // Serialised here even for a worker, which must not read records that this thread may change. A snapshot that the
    // reader would refuse is not written, and the files keep the last one that it takes.
    std::optional<std::string> stream;
    try {
        stream = snapshot.Serialize();
    } catch (const Nrbf::Error& error) {
        Log::Error("Failed to serialize. Reason: {}", error.what());
    }
    if (stream && threaded) {
        NuCore::Utils::CoroutineHelper::Instance()->Run(EnumProcesFileCacheWrite(DataDirectory::Persistent(), *stream));
    } else if (!threaded && !(stream && ProcessFileCacheWrite(DataDirectory::Persistent(), *stream))) {
        CrashReporter::Log("WriteOutSerializeCache failed, vendorID: " + NuCore::Utils::VendorID::Get() +
                           ", playerID: " + m_server.GetAuthPlayer().authPlayerId);
        CrashReporter::ReportNonFatal("WriteOutSerializeCache");
    }
}

void ServerCache::WriteOutLocalCacheSerialized(CacheSerializer& snapshot) const {
    for (const auto& [key, item] : m_server.GetRequestQueue())
        if (item->request.retryRequestFromDisk && item->IsActive())
            snapshot.localCache.Set("saved_request_" + std::to_string(snapshot.localCache.size()), item->request);
}

void ServerCache::WriteOutCachedRequestsSerialized(CacheSerializer& snapshot) {
    for (const auto& [key, answer] : m_requestCache) {
        if (answer->ShouldWriteToDisk()) {
            snapshot.cacheRequests.Set(key, answer->PrepareForSerialize());
            answer->StuffCache();
        }
    }
}

void ServerCache::WriteOutCachedObjectsSerialize(CacheSerializer& snapshot) const {
    for (const auto& [id, item] : m_cachedObjects) {
        const ServerObjectDocument& record = *item->objectData;
        if (record.ShouldWriteToDisk() && !ServerObjectFactory::GetObjectType(typeid(record)).empty())
            snapshot.cacheObjects.Set(id, item->objectData);
    }
}

void ServerCache::NukeLocalCache() {
    m_cachedObjects = {};
    m_requestCache = {};
    CacheFile::DeleteSnapshots(DataDirectory::Persistent());
}

} // namespace NuServer
