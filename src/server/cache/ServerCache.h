#pragma once

#include "server/cache/CacheSerializer.h"
#include "server/cache/ResponseObjectHandler.h"

#include <optional>
#include <string>
#include <vector>

namespace NuServer {

class Server;
struct QueueItem;

/// Owns every record that the back end has sent, by object id, and every answer, by the queue key of its request.
/// It answers requests from memory and keeps itself in the cache files. Main thread only.
class ServerCache {
public:
    explicit ServerCache(Server& server) : m_server(server) {}

    Server& GetServer() const { return m_server; }

    /// The entry of an id, or null.
    std::shared_ptr<CacheItem> GetObject(const std::string& key) const { return m_cachedObjects.Get(key); }
    /// The entry of an id if it is less than `maxTimeout` milliseconds old, else null.
    std::shared_ptr<CacheItem> GetObjectWithinTimeout(const std::string& key, int64_t maxTimeout) const;
    /// Offers a record to the cache, where the newer copy stays. Returns the entry made for it, stored or not.
    std::shared_ptr<CacheItem> SetObject(const std::string& key, Document val);
    void RemoveObject(const std::string& key) { m_cachedObjects.Erase(key); }
    void SetCacheItemImportant(const std::string& key, bool isImportant);
    /// The records that match, oldest entry first.
    Documents SearchCache(const CacheSearchCriteria& cacheSearch) const;
    /// The results of several searches, one after the other.
    Documents SearchCache(const std::vector<CacheSearchCriteria>& cacheSearches) const;

    /// Makes and caches a temporary record with an id of its own.
    template <class T>
    std::shared_ptr<T> CreateServerObject() {
        auto record = std::make_shared<T>();
        AddTemporary(record);
        return record;
    }

    /// Stores an answer under a queue key, replacing any earlier one.
    void AddRequest(const std::string& key, Response objHandler) { m_requestCache.Set(key, std::move(objHandler)); }
    /// Whether the cache file could hold the records of an answer's "resources": a snapshot of them alone is one that
    /// its reader takes. Changes nothing. Throws JsonError.
    bool CanKeep(JsonTable resources) const;
    /// Builds and stores the answer to a request from its "resources". Throws JsonError.
    Response CreateObjectHandler(const JsonTable& resources, const QueueItem& queueItem);
    /// An answer from memory, however old, or null: from the records that the request names, from an earlier answer
    /// to the same request, or from the request's searches.
    Response GetCachedObjectHandler(const QueueItem& queueItem);
    /// Drops every record and answer that nothing important or pending needs.
    void Clear();

    /// Writes the cache file. With `threaded`, a worker does the compressing and writing.
    void WriteOutSerializeCache(bool threaded);
    /// Empties the cache and deletes its snapshot files.
    void NukeLocalCache();

    /// Fills the cache from the newest readable source and queues the requests that were pending.
    void LoadCache();
    /// Reads the JSON cache of earlier versions. `LoadCache` comes to it only in an app without a baked snapshot.
    void LoadCacheJSON();
    /// The load after a version change: starts again from the baked cache, keeping only records of the given types.
    /// While requests are frozen it loads as usual and applies the diffs instead.
    void CleanAndLoadCache(const std::vector<std::string>& objectTypesToKeep,
                           const std::vector<std::string>& diffsToApplyForFrozen);
    /// Applies the shipped diff of one version, if there is one.
    void LoadAndApplyDiff(const std::string& fileName);
    /// The snapshot that comes with the app; nothing when it is missing or damaged.
    static std::optional<CacheSerializer> ReadBakedSnapshot();

private:
    static std::shared_ptr<CacheItem> NewItem(Document record);
    void SetCacheItem(const std::string& key, std::shared_ptr<CacheItem> item);
    void AddTemporary(const Document& record);
    Response CheckForCachedObjects(const QueueItem& queueItem);
    Response CheckForCachedRequest(const QueueItem& queueItem) const;
    bool HasAllCacheObjects(const Request& request, std::vector<std::string>& helperObjectKeys) const;
    Documents RecordsOf(const std::vector<std::string>& keys) const;
    Response AnswerWith(const Documents& hits, const Documents& helpers, const QueueItem& queueItem);

    void WriteOutLocalCacheSerialized(CacheSerializer& snapshot) const;
    void WriteOutCachedRequestsSerialized(CacheSerializer& snapshot);
    void WriteOutCachedObjectsSerialize(CacheSerializer& snapshot) const;

    std::string GetFileToLoad(const std::string& fileName);
    /// The current snapshot file, or the one before when that cannot be read. False when neither can.
    bool LoadNumberedSnapshot();
    void LoadWithoutSnapshotFiles();
    /// False, and nothing loaded, for no stream or one that cannot be read.
    bool LoadCacheSerialized(const std::optional<std::string>& stream);
    void Restore(const CacheSerializer& snapshot);
    void ReadInCachedObjects(const Json& table);
    void ReadInLocalCache(const Json& table);
    void ReadInCachedRequests(const Json& table);
    void RestoreRecord(const std::string& key, Document record);
    void RestoreRequest(Request request);
    void RestoreAnswer(const std::string& key, const Response& answer);
    OrderedMap<Document> ReadObjectsToKeep(const std::vector<std::string>& objectTypes);

    OrderedMap<std::shared_ptr<CacheItem>> m_cachedObjects;
    OrderedMap<Response> m_requestCache;
    Server& m_server;
    int64_t m_fileToLoad = 1;
};

} // namespace NuServer
