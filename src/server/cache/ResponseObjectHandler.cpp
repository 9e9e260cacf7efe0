/*
 * Keeps an answer as an order of ids plus two groups, hits and helpers, that pair each id with the
 * cache entry last seen. Lookups ask the cache first and use that entry once the cache has dropped
 * the id. The order and the hit group are separate: the order may repeat an id or name one without
 * a record. For storage PrepareForSerialize reduces the answer to ids, and HandlePostDeserialize
 * looks them up again, which needs the records back in the cache first.
 */
#include "server/cache/ResponseObjectHandler.h"

#include "server/Server.h"
#include "server/records/WireValues.h"

#include <algorithm>
#include <fmt/format.h>

namespace NuServer {

ResponseObjectHandler::ResponseObjectHandler(const Documents& hits, const Documents& helperObjects, ServerCache& cache,
                                             std::optional<int64_t> createdOnTime)
    : m_cache(cache), m_creationTime(createdOnTime.value_or(cache.GetServer().GetServerAdjustedEpochTimeMills())) {
    for (const Document& hit : hits) {
        m_order.push_back(hit->GetObjectID());
        AddCached(m_hitObjectIDs, hit->GetObjectID());
    }
    for (const Document& helper : helperObjects)
        AddCached(m_helperObjectIDs, helper->GetObjectID());
}

void ResponseObjectHandler::AddCached(Group& group, const std::string& id) {
    // The id joins the group even when the cache has no entry for it. The fallback is then null,
    // but Lookup still finds a record that reaches the cache later.
    group.Set(id, m_cache.GetObject(id));
}

Document ResponseObjectHandler::Lookup(const Group& group, const std::string& key) const {
    if (!group.Contains(key))
        return nullptr;
    const auto current = m_cache.GetObject(key);
    return Filled(current ? current : group.Get(key));
}

Document ResponseObjectHandler::GetCacheFallbackObject(const std::string& key) const {
    return Filled((m_hitObjectIDs.Contains(key) ? m_hitObjectIDs : m_helperObjectIDs).Get(key));
}

std::vector<std::string> ResponseObjectHandler::CachedHelperIDs() const {
    std::vector<std::string> ids;
    // Helpers are listed only while the cache holds them, whereas GetHelperObject by id can still
    // return one from its fallback.
    for (const auto& [id, fallback] : m_helperObjectIDs)
        if (m_cache.GetObject(id))
            ids.push_back(id);
    return ids;
}

std::string ResponseObjectHandler::ToString() const {
    return fmt::format("\n\t\t\t\tm_creationTime {}\n\t\t\t\tm_creationKey {}\n\t\t\t\tm_hitObjectIDs {}"
                       "\n\t\t\t\tm_helperObjectIDs {}\n\t\t\t",
                       m_creationTime, m_creationKey.empty() ? "" : "(hidden)", m_hitObjectIDs.size(),
                       m_helperObjectIDs.size());
}

void ResponseObjectHandler::SetWriteToDisk(bool writeToDisk) {
    m_writeToDisk = writeToDisk;
    // The records have one flag in the cache for this and for SetImportant, so whichever is called
    // last decides it.
    SetObjectsAsImportant(writeToDisk);
}

void ResponseObjectHandler::SetImportant(bool important) {
    m_important = important;
    SetObjectsAsImportant(important);
}

void ResponseObjectHandler::SetObjectsAsImportant(bool important) {
    for (const Group* group : {&m_hitObjectIDs, &m_helperObjectIDs})
        for (const auto& [id, fallback] : *group)
            m_cache.SetCacheItemImportant(id, important);
}

void ResponseObjectHandler::UpdateFromCacheFallback() {
    for (Group* group : {&m_hitObjectIDs, &m_helperObjectIDs})
        for (auto& [id, fallback] : *group)
            if (auto current = m_cache.GetObject(id))
                fallback = current;
}

void ResponseObjectHandler::SearchCache(const std::optional<CacheSearchCriteria>& hitCacheSearch,
                                        const std::vector<CacheSearchCriteria>& helperCacheSearch) {
    // Without a hit search the helper searches are not run either.
    if (!hitCacheSearch)
        return;
    std::vector<std::string> found;
    for (const Document& record : m_cache.SearchCache(*hitCacheSearch))
        if (!m_hitObjectIDs.Contains(record->objectID) && m_cache.GetObject(record->objectID))
            found.push_back(record->objectID);
    // The cache lists its entries in insertion order, so the matches are turned round to put the
    // latest first: with the order x and matches a, b, c the result is c, b, a, x.
    std::reverse(found.begin(), found.end());
    for (const std::string& id : found)
        AddCached(m_hitObjectIDs, id);
    m_order.insert(m_order.begin(), found.begin(), found.end());

    for (const Document& record : m_cache.SearchCache(helperCacheSearch))
        AddCached(m_helperObjectIDs, record->objectID);
    CheckForRemovedObjects();
}

void ResponseObjectHandler::CheckForRemovedObjects() {
    std::vector<std::string> kept = m_order;
    std::erase_if(kept, [&](const std::string& id) {
        // The fallback still tells that a record was temporary after the cache has dropped it. An
        // id without a fallback does not count as removed.
        const Document record = GetCacheFallbackObject(id);
        return record && record->isTempObject && !m_cache.GetObject(id);
    });
    if (kept.size() != m_hitObjectIDs.size())
        m_order = std::move(kept);
}

void ResponseObjectHandler::RemoveDeletedHits() {
    std::erase_if(m_order, [&](const std::string& id) {
        const Document hit = GetHit(id);
        if (!hit || hit->deletedOn == 0)
            return false;
        // The hit has to leave the group too, or GetHit would still return the deleted record by
        // its id.
        m_hitObjectIDs.Erase(id);
        return true;
    });
}

ResponseObjectHandler::Stored ResponseObjectHandler::PrepareForSerialize() {
    const auto prepare = [&](const Group& group) {
        std::vector<std::string> ids;
        for (const auto& [id, fallback] : group) {
            // Every id is kept, but only records that the cache still holds are marked. StuffCache
            // brings back the dropped ones.
            ids.push_back(id);
            if (auto item = m_cache.GetObject(id))
                item->objectData->SetWriteToDisk();
        }
        return ids;
    };
    return {m_creationTime, m_creationKey, m_order, prepare(m_hitObjectIDs), prepare(m_helperObjectIDs)};
}

void ResponseObjectHandler::StuffCache() {
    for (const Group* group : {&m_hitObjectIDs, &m_helperObjectIDs})
        for (const auto& [id, fallback] : *group)
            if (fallback) {
                fallback->objectData->SetWriteToDisk();
                // SetObject applies the cache's usual test, so a copy that has arrived there
                // meanwhile gives way only if the fallback qualifies to replace it.
                m_cache.SetObject(id, fallback->objectData);
            }
}

void ResponseObjectHandler::HandlePostDeserialize(const Stored& stored) {
    m_creationTime = stored.creationTime;
    m_creationKey = stored.creationKey;
    m_order = stored.order;
    for (const std::string& id : stored.hitObjectIDs)
        AddCached(m_hitObjectIDs, id);
    for (const std::string& id : stored.helperObjectIDs)
        AddCached(m_helperObjectIDs, id);
}

JsonTable ResponseObjectHandler::GenerateHashTable() {
    // Building the table also marks the cached records for the cache file, which is why this
    // method is not const.
    const Stored stored = PrepareForSerialize();
    return {{"creation_time", stored.creationTime},
            {"creation_key", Wire::TextOrNull(stored.creationKey)},
            {"order", Wire::ListOf(stored.order)},
            {"hit_ids", Wire::ListOf(stored.hitObjectIDs)},
            {"helper_object_ids", Wire::ListOf(stored.helperObjectIDs)}};
}

void ResponseObjectHandler::LoadFromHashtable(const JsonTable& table) {
    std::vector<std::string> order;
    for (const Json& id : Wire::List(table.Get("order")))
        order.push_back(Wire::LenientText(id));
    HandlePostDeserialize({Wire::Long(table.Get("creation_time")), Wire::Text(table.Get("creation_key")), order,
                           Wire::Texts(table.Get("hit_ids")), Wire::Texts(table.Get("helper_object_ids"))});
}

} // namespace NuServer
