#pragma once

#include "server/cache/CacheItem.h"
#include "server/cache/CacheSearchCriteria.h"
#include "server/cache/OrderedMap.h"
#include "server/queue/Callbacks.h"

#include <map>
#include <optional>
#include <typeinfo>

namespace NuServer {

class ServerCache;

/// The typed result of one request: its hits in order, and the helper objects that came with them. It holds ids and
/// looks each record up in the object cache, so it always yields the newest copy. A lookup gives null when the id is
/// not part of the answer or the record is of another class.
class ResponseObjectHandler {
public:
    /// What the cache files keep of an answer.
    struct Stored {
        int64_t creationTime = 0;
        std::string creationKey;
        std::vector<std::string> order, hitObjectIDs, helperObjectIDs;
    };

    /// An empty answer, to be filled by `LoadFromHashtable` or `HandlePostDeserialize`.
    explicit ResponseObjectHandler(ServerCache& cache) : m_cache(cache) {}
    /// Builds the records of an answer's "resources" and hands them to the cache. Throws JsonError.
    ResponseObjectHandler(JsonTable resourceData, ServerCache& cache);
    /// An answer made of cached records; without a time it counts as made now.
    ResponseObjectHandler(const Documents& hits, const Documents& helperObjects, ServerCache& cache,
                          std::optional<int64_t> createdOnTime = {});

    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetHit(const std::string& key) const {
        return std::dynamic_pointer_cast<T>(Lookup(m_hitObjectIDs, key));
    }

    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetHitFromIndex(int idx) const {
        return idx >= 0 && idx < GetNumHits() ? GetHit<T>(m_order[idx]) : nullptr;
    }

    /// One entry for each place of the order; null where the hit is no T.
    template <class T>
    std::vector<std::shared_ptr<T>> GetHits() const {
        std::vector<std::shared_ptr<T>> hits;
        for (const std::string& id : m_order)
            hits.push_back(GetHit<T>(id));
        return hits;
    }

    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetHelperObject(const std::string& key) const {
        return std::dynamic_pointer_cast<T>(Lookup(m_helperObjectIDs, key));
    }

    /// The first helper object of class T.
    template <class T>
    std::shared_ptr<T> GetHelperObject() const {
        auto helpers = GetHelperObjects<T>();
        return helpers.empty() ? nullptr : helpers.front();
    }

    /// Every helper object of class T or of a class derived from it.
    template <class T>
    std::vector<std::shared_ptr<T>> GetHelperObjects() const {
        std::vector<std::shared_ptr<T>> helpers;
        for (const std::string& id : CachedHelperIDs())
            if (auto helper = GetHelperObject<T>(id))
                helpers.push_back(helper);
        return helpers;
    }

    /// Every helper object of exactly class T, by id.
    template <class T>
    std::map<std::string, std::shared_ptr<T>> GetHelperObjectsDictionary() const {
        std::map<std::string, std::shared_ptr<T>> helpers;
        for (const std::string& id : CachedHelperIDs())
            if (T* helper = GetHelperObject<T>(id).get(); helper && typeid(*helper) == typeid(T))
                helpers[id] = GetHelperObject<T>(id);
        return helpers;
    }

    /// The record as this answer last saw it, whatever the cache holds now.
    Document GetCacheFallbackObject(const std::string& key) const;

    /// The length of the order, which may name hits that could not be built.
    int GetNumHits() const { return static_cast<int>(m_order.size()); }
    /// The number of hits that were built.
    int GetNumHitIDs() const { return static_cast<int>(m_hitObjectIDs.size()); }
    const std::vector<std::string>& GetOrder() const { return m_order; }
    /// The first id of the order; empty when there is none.
    std::string GetObjectId() const { return m_order.empty() ? "" : m_order.front(); }
    const std::string& GetCreationKey() const { return m_creationKey; }
    /// When the answer was made, in milliseconds on the back end's clock.
    int64_t GetCreationTime() const { return m_creationTime; }
    /// A summary for diagnostics. The creation key is hidden.
    std::string ToString() const;

    /// Whether the answer and its records go into the cache file.
    void SetWriteToDisk(bool writeToDisk);
    bool ShouldWriteToDisk() const { return m_writeToDisk; }
    /// Whether the answer and its records survive a clearing of the cache.
    void SetImportant(bool important);
    bool IsImportant() const { return m_important; }
    void SetObjectsAsImportant(bool important);

    /// The id of the record that the request replaced.
    const std::string& DeletedDependantObjectID() const { return m_deletedDependantObjectID; }
    void SetDeletedDependantObjectID(const std::string& id) { m_deletedDependantObjectID = id; }

    /// Remembers the cache's current entry of each record as its fallback.
    void UpdateFromCacheFallback();
    /// Puts cached records that match in front of the hits, latest first, and adds the helpers that match.
    void SearchCache(const std::optional<CacheSearchCriteria>& hitCacheSearch,
                     const std::vector<CacheSearchCriteria>& helperCacheSearch);
    /// Drops from the order the temporary records that the cache no longer holds.
    void CheckForRemovedObjects();
    /// Drops the hits that the back end has marked as deleted.
    void RemoveDeletedHits();

    /// Marks the answer's records for the cache file and returns what the file keeps of the answer itself.
    Stored PrepareForSerialize();
    /// Puts back into the cache, marked for its file, the records that it has dropped.
    void StuffCache();
    /// Takes over a stored answer. Its records must be in the cache by now.
    void HandlePostDeserialize(const Stored& stored);

    /// The answer as the JSON cache of earlier versions holds it.
    JsonTable GenerateHashTable();
    /// Reads that form. Throws JsonError.
    void LoadFromHashtable(const JsonTable& table);

private:
    /// Ids, each with its fallback: the cache entry last seen, which serves once the cache has dropped the id.
    using Group = OrderedMap<std::shared_ptr<CacheItem>>;

    Document Lookup(const Group& group, const std::string& key) const;
    std::vector<std::string> CachedHelperIDs() const;
    void AddCached(Group& group, const std::string& id);
    void AddParsed(Group& group, const std::string& id, const JsonTable& object);
    void ParseHits(const JsonTable& resources);
    void ParseHelperObjects(const JsonTable& resources);
    void ParseExtraData(const JsonTable& resources);

    ServerCache& m_cache;
    int64_t m_creationTime = 0;
    std::string m_creationKey;
    std::vector<std::string> m_order;
    Group m_hitObjectIDs;
    Group m_helperObjectIDs;
    std::string m_deletedDependantObjectID;
    bool m_writeToDisk = false;
    bool m_important = false;
};

} // namespace NuServer
