// How a ResponseObjectHandler is built from the "resources" of an answer.

#include "server/Server.h"
#include "server/ServerEvents.h"
#include "server/cache/ResponseObjectHandler.h"
#include "server/records/ServerObjectFactory.h"
#include "server/records/WireValues.h"

#include <algorithm>

namespace NuServer {
namespace {

constexpr std::string_view STANDARD_SERVER_PROPERTIES[] = {"hits", "order", "helper_objects", "creation_key",
                                                           "extra_data"};

bool CheckForNonStandardObject(const JsonTable& resources) {
    // Only the count and two keys are tested. A regular answer with hits, order, helper_objects
    // and creation_key has four keys and is rewritten too, but its contents come out the same.
    return resources.Size() > 3 || !resources.Contains("hits") || !resources.Contains("order");
}

// A single object named by "object_id" becomes a hit, and whatever else stands at the top level a helper object.
void FixNonStandardObject(JsonTable& resources) {
    JsonTable hits = Wire::Table(resources.Get("hits"));
    JsonTable helpers = Wire::Table(resources.Get("helper_objects"));
    // An absent order becomes an empty list, whereas one sent as null stays null, which ParseHits
    // takes to mean all hits.
    Json order = resources.Contains("order") ? resources.Get("order") : Json(JsonList{});
    if (resources.Contains("object_id")) {
        const std::string id = Wire::Text(resources.Get("object_id"));
        hits.Set(id, Wire::Table(resources.Get(id)));
        JsonList ids = Wire::List(order);
        ids.push_back(id);
        order = std::move(ids);
        // With an object_id of p1, the table under p1 has become the hit. It is removed here so
        // that the loop below does not add it again as a helper.
        resources.Remove(id);
    }
    for (const auto& [key, value] : resources)
        if (std::ranges::find(STANDARD_SERVER_PROPERTIES, key) == std::end(STANDARD_SERVER_PROPERTIES))
            helpers.Set(key, value);
    resources.Set("hits", std::move(hits));
    resources.Set("order", std::move(order));
    resources.Set("helper_objects", std::move(helpers));
}

} // namespace

ResponseObjectHandler::ResponseObjectHandler(JsonTable resourceData, ServerCache& cache)
    : m_cache(cache), m_creationTime(cache.GetServer().GetServerAdjustedEpochTimeMills()) {
    // The rewrite has to come first, because the parsers below look only at the standard keys. The
    // table was taken by value, so the caller's stays as it was.
    if (CheckForNonStandardObject(resourceData))
        FixNonStandardObject(resourceData);
    m_creationKey = Wire::Text(resourceData.Get("creation_key"));
    ParseHits(resourceData);
    ParseHelperObjects(resourceData);
    ParseExtraData(resourceData);
}

void ResponseObjectHandler::AddParsed(Group& group, const std::string& id, const JsonTable& object) {
    // An object for which the factory has no class is left out of the group, while a hit's id
    // stays in the order. The fallback is the copy that came with this answer, even if the cache
    // keeps the one it had.
    if (Document record = ServerObjectFactory::CreateInstance(Wire::Text(object.Get("object_type")))) {
        record->ParseResponse(object);
        group.Set(id, m_cache.SetObject(id, record));
    }
}

void ResponseObjectHandler::ParseHits(const JsonTable& resources) {
    const JsonTable& hits = Wire::Table(resources.Get("hits"));
    m_order = Wire::Texts(resources.Get("order"));
    if (resources.Get("order").IsNull())
        for (const auto& [id, object] : hits)
            m_order.push_back(id);
    // An id that the order repeats is built once. Hits that the order does not name are not built
    // at all.
    for (const std::string& id : m_order)
        if (!m_hitObjectIDs.Contains(id))
            AddParsed(m_hitObjectIDs, id, Wire::Table(hits.Get(id)));
}

void ResponseObjectHandler::ParseHelperObjects(const JsonTable& resources) {
    for (const auto& [key, value] : Wire::Table(resources.Get("helper_objects"))) {
        // FixNonStandardObject also moves plain values here, for example the text of object_id,
        // and these are no records.
        if (!value.IsTable())
            continue;
        JsonTable object = value.AsTable();
        if (key == "settings") { // the settings document comes without an identity
            object.Set("object_type", "game");
            object.Set("object_id", "settings");
        }
        AddParsed(m_helperObjectIDs, key, object);
    }
}

void ResponseObjectHandler::ParseExtraData(const JsonTable& resources) {
    if (resources.Get("extra_data").IsNull())
        return;
    const JsonTable& extra = Wire::Table(resources.Get("extra_data"));
    if (extra.Contains("creation_key"))
        m_creationKey = Wire::Text(extra.Get("creation_key"));
    // The event goes out last, when the records of the answer have already been handed to the
    // cache.
    ServerEvents::SendExtraDataEvent(extra);
}

} // namespace NuServer
