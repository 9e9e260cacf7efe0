/*
 * Holds records by id and finished answers by queue key. Arriving copies pass through
 * SetCacheItem, where Replaces decides whether they take the place of the cached one. A request is
 * answered from the records it names, then from an earlier answer, then from a search, and
 * AnswerWith registers what it builds under the queue key. Entries are shared with the answers
 * that refer to them, so a changed flag or time shows in both. Clear keeps what is important,
 * meant for disk or tied to a pending request.
 */
#include "server/cache/ServerCache.h"

#include "core/utils/TimeUtils.h"
#include "server/Server.h"

#include <algorithm>
#include <set>

namespace NuServer {

using NuCore::Utils::TimeUtils;

namespace {

bool Matches(ServerObjectDocument& record, const CacheSearchCriteria& search) {
    if (!search.type(record))
        return false;
    if (search.fieldData.empty())
        return true;
    // The table is built only when there are fields to compare. The value must be text, so a
    // number 5 does not match the text 5.
    const JsonTable table = record.GenerateHashTable(false);
    return std::all_of(search.fieldData.begin(), search.fieldData.end(), [&](const auto& required) {
        const Json& value = table.Get(required.first);
        return value.IsString() && value.AsString() == required.second;
    });
}

// A copy dated far ahead would be the newer one for good, so it gives way to any whose date can be believed.
bool Replaces(const ServerObjectDocument& arrived, const ServerObjectDocument& cached, const Server& server) {
    const bool isCachedMisdated = server.IsMisdated(cached.updatedOn);
    // If both dates are believable, or neither is, IsNewer decides. If only the cached date is
    // wrong, the arrived copy wins unless the cached record forbids overwriting; if only the
    // arrived one is wrong, the cached copy stays.
    if (isCachedMisdated == server.IsMisdated(arrived.updatedOn))
        return arrived.IsNewer(&cached);
    return isCachedMisdated && !cached.DisableOverwriteCache();
}

} // namespace

std::shared_ptr<CacheItem> ServerCache::NewItem(Document record) {
    return std::make_shared<CacheItem>(CacheItem{std::move(record), false, TimeUtils::GetEpochTimeMills()});
}

std::shared_ptr<CacheItem> ServerCache::GetObjectWithinTimeout(const std::string& key, int64_t maxTimeout) const {
    auto item = GetObject(key);
    // The age must be below the limit: with 5000, an entry from 1000 is returned at 5999 but not
    // at 6000.
    return item && TimeUtils::GetEpochTimeMills() - item->createdTime < maxTimeout ? item : nullptr;
}

std::shared_ptr<CacheItem> ServerCache::SetObject(const std::string& key, Document val) {
    // The caller gets the new entry even when SetCacheItem keeps the old one, so it need not be
    // the entry in the cache.
    auto item = NewItem(std::move(val));
    SetCacheItem(key, item);
    return item;
}

void ServerCache::SetCacheItem(const std::string& key, std::shared_ptr<CacheItem> item) {
    const auto old = GetObject(key);
    if (old && !Replaces(*item->objectData, *old->objectData, m_server)) {
        // The record did arrive again, although its copy is not used, so the timeout starts anew.
        old->createdTime = item->createdTime;
        return;
    }
    // Importance stays with the id across copies; the flag that the new item came with is
    // overwritten.
    item->isImportant = old && old->isImportant;
    m_cachedObjects.Set(key, std::move(item));
}

void ServerCache::SetCacheItemImportant(const std::string& key, bool isImportant) {
    if (auto item = GetObject(key))
        item->isImportant = isImportant;
}

void ServerCache::AddTemporary(const Document& record) {
    static int s_nextNumber = 0;
    auto item = NewItem(record);
    // The counter keeps ids apart within one millisecond: number 3 at 1000 gives 31000. Initialise
    // has to run first, because objectID is the key in the next line.
    record->Initialise(std::to_string(s_nextNumber++) + std::to_string(item->createdTime));
    m_cachedObjects.Set(record->objectID, item);
}

Documents ServerCache::SearchCache(const CacheSearchCriteria& cacheSearch) const {
    return SearchCache(std::vector{cacheSearch});
}

Documents ServerCache::SearchCache(const std::vector<CacheSearchCriteria>& cacheSearches) const {
    Documents found;
    for (const CacheSearchCriteria& search : cacheSearches)
        for (const auto& [id, item] : m_cachedObjects)
            if (Matches(*item->objectData, search))
                found.push_back(item->objectData);
    return found;
}

Response ServerCache::CreateObjectHandler(const JsonTable& resources, const QueueItem& queueItem) {
    auto handler = std::make_shared<ResponseObjectHandler>(resources, *this);
    if (queueItem.request.cacheToDisk)
        handler->SetWriteToDisk(true);
    AddRequest(queueItem.cacheKey, handler);
    if (queueItem.dependantObject)
        handler->SetDeletedDependantObjectID(queueItem.dependantObject->GetObjectID());
    return handler;
}

Response ServerCache::GetCachedObjectHandler(const QueueItem& queueItem) {
    const Request& request = queueItem.request;
    Response handler = CheckForCachedObjects(queueItem);
    if (!handler)
        handler = CheckForCachedRequest(queueItem);
    if (!request.hitCacheSearch)
        return handler;
    if (handler) {
        // The handler is the cached one and not a copy, so the added hits stay with it for later
        // requests.
        if (request.hitCacheSearch->includeInServerResponse)
            handler->SearchCache(request.hitCacheSearch, request.helperCacheSearch);
        return handler;
    }
    const Documents hits = SearchCache(*request.hitCacheSearch);
    return hits.empty() ? nullptr : AnswerWith(hits, SearchCache(request.helperCacheSearch), queueItem);
}

Response ServerCache::CheckForCachedObjects(const QueueItem& queueItem) {
    const Request& request = queueItem.request;
    std::vector<std::string> helperObjectKeys;
    // An empty id list would pass HasAllCacheObjects and give an empty answer, hence the test
    // before it.
    if (request.cacheObjectIDs.empty() || !HasAllCacheObjects(request, helperObjectKeys))
        return nullptr;
    return AnswerWith(RecordsOf(request.cacheObjectIDs), RecordsOf(helperObjectKeys), queueItem);
}

Response ServerCache::CheckForCachedRequest(const QueueItem& queueItem) const {
    Response handler = m_requestCache.Get(queueItem.cacheKey);
    if (handler)
        handler->UpdateFromCacheFallback();
    return handler;
}

bool ServerCache::HasAllCacheObjects(const Request& request, std::vector<std::string>& helperObjectKeys) const {
    for (const std::string& id : request.cacheObjectIDs) {
        const auto item = GetObject(id);
        if (!item)
            return false;
        for (const std::string& dependencyID : item->objectData->GetCacheDependecies()) {
            if (auto dependency = GetObject(dependencyID)) {
                dependency->objectData->Populate();
                helperObjectKeys.push_back(dependencyID);
            } else if (request.requireCacheDependencies) {
                return false;
            }
        }
    }
    return true;
}

Documents ServerCache::RecordsOf(const std::vector<std::string>& keys) const {
    Documents records;
    // Each key must be in the cache, as the entry is used without a test for null.
    // HasAllCacheObjects has confirmed this for both lists.
    for (const std::string& key : keys)
        records.push_back(GetObject(key)->objectData);
    return records;
}

// An answer pieced together from records is as old as the oldest of them.
Response ServerCache::AnswerWith(const Documents& hits, const Documents& helpers, const QueueItem& queueItem) {
    // Starting from the current time caps the result: with now at 900, records of 500 and 1200
    // give 500, and one of 1200 alone gives 900.
    int64_t time = m_server.GetServerAdjustedEpochTimeMills();
    for (const Documents* records : {&hits, &helpers})
        for (const Document& record : *records)
            time = std::min(time, record->updatedOn);
    auto handler = std::make_shared<ResponseObjectHandler>(hits, helpers, *this, time);
    AddRequest(queueItem.cacheKey, handler);
    return handler;
}

void ServerCache::Clear() {
    std::set<std::string> pendingKeys;
    // The old map is moved out and the survivors are put back in their former order. This pass
    // must come first, since it gathers the queue keys that keep answers alive in the next.
    for (auto& [id, item] : std::exchange(m_cachedObjects, {})) {
        const auto pending = item->objectData->QueueItemDependancy();
        if (pending)
            pendingKeys.insert(pending->cacheKey);
        if (pending || item->isImportant)
            m_cachedObjects.Set(id, item);
    }
    for (auto& [key, answer] : std::exchange(m_requestCache, {}))
        if (answer->IsImportant() || answer->ShouldWriteToDisk() || pendingKeys.contains(key))
            m_requestCache.Set(key, answer);
}

} // namespace NuServer
