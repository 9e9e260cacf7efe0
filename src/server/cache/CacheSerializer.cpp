/*
 * Turns a cache snapshot into an MS-NRBF stream and back. Each of the three maps has a writer and
 * a reader for its values, and WriteEntries and ReadEntries run these over the whole map in
 * insertion order. Class and member names are the format: a reader looks each value up by the text
 * that its writer used, so both sides must change together. An answer is stored as ids only, and
 * its records have to come from cacheObjects.
 */
#include "server/cache/CacheSerializer.h"

#include "platform/storage/encoding/Nrbf.h"
#include "server/cache/StoredForm.h"
#include "server/records/ServerObjectFactory.h"
#include "server/records/WireValues.h"

namespace NuServer {
namespace {

// The same constants serve the writers and the checks when reading, so streams written before a
// rename no longer pass them.
constexpr std::string_view ROOT_CLASS = "NuServer.ServerCache.CacheSerializer";
constexpr std::string_view ANSWER_CLASS = "NuServer.ResponseObjectHandler";
constexpr std::string_view REQUEST_CLASS = "NuServer.Request";
constexpr std::string_view REQUEST_DATA_CLASS = "NuServer.RequestData";

Json WriteDocument(const Document& record) {
    return StoredForm::WriteRecord(*record);
}

Document ReadDocument(const Json& node) {
    // The class name in the node picks the concrete record type, which must exist before
    // ReadRecord can fill it. A class the factory does not know raises an exception instead of
    // leaving a gap in the map.
    Document record = ServerObjectFactory::CreateByClassName(Nrbf::ClassOf(node));
    if (!record)
        throw JsonError("expected a record of a known class");
    StoredForm::ReadRecord(*record, node);
    return record;
}

Json WriteAnswer(const ResponseObjectHandler::Stored& answer) {
    return Nrbf::Instance(ANSWER_CLASS, {{"m_creationTime", answer.creationTime},
                                         {"m_creationKey", Wire::TextOrNull(answer.creationKey)},
                                         {"m_order", Wire::ListOf(answer.order)},
                                         {"m_serializableHitObjectIDs", Wire::ListOf(answer.hitObjectIDs)},
                                         {"m_serializableHelperObjectIDs", Wire::ListOf(answer.helperObjectIDs)}});
}

ResponseObjectHandler::Stored ReadAnswer(const Json& node) {
    StoredForm::ExpectClass(node, ANSWER_CLASS);
    // The values fill Stored by position. The last three have the same type, so a swap of hit and
    // helper ids would still compile.
    return {Wire::Long(node["m_creationTime"]), Wire::Text(node["m_creationKey"]), Wire::Texts(node["m_order"]),
            Wire::Texts(node["m_serializableHitObjectIDs"]), Wire::Texts(node["m_serializableHelperObjectIDs"])};
}

Json WriteRequest(const Request& request) {
    const RequestData& data = request.requestData;
    const Json requestData = Nrbf::Instance(REQUEST_DATA_CLASS, {{"args", StoredForm::WriteValue(data.args)},
                                                                 {"time", data.time},
                                                                 {"uri", Wire::TextOrNull(data.uri)},
                                                                 {"argsString", Wire::TextOrNull(data.argsString)}});
    return Nrbf::Instance(REQUEST_CLASS, {{"method", request.method},
                                          {"endpoint", Wire::TextOrNull(request.endpoint)},
                                          {"uriObject", Wire::TextOrNull(request.uriObject)},
                                          {"action", Wire::TextOrNull(request.action)},
                                          {"requestHash", Wire::TextOrNull(request.requestHash)},
                                          {"urlOverride", Wire::TextOrNull(request.urlOverride)},
                                          {"utcOffset", request.utcOffset},
                                          {"requestData", requestData},
                                          {"saveRequestOnExit", request.saveRequestOnExit},
                                          {"forceDoRequest", request.forceDoRequest}});
}

Request ReadRequest(const Json& node) {
    const Json& data = node["requestData"];
    StoredForm::ExpectClass(node, REQUEST_CLASS);
    StoredForm::ExpectClass(data, REQUEST_DATA_CLASS);
    // Designated initializers must follow the declaration order of Request. The cacheObjectIDs,
    // hitCacheSearch and cacheToDisk that ServerCache consults are not in the stream, so a request
    // read back has their defaults.
    return {.method = Wire::Text(node["method"]),
            .endpoint = Wire::Text(node["endpoint"]),
            .uriObject = Wire::Text(node["uriObject"]),
            .action = Wire::Text(node["action"]),
            .requestHash = Wire::Text(node["requestHash"]),
            .urlOverride = Wire::Text(node["urlOverride"]),
            .utcOffset = Wire::Long(node["utcOffset"]),
            .requestData = {.args = Wire::Table(StoredForm::ReadValue(data["args"])),
                            .time = Wire::Long(data["time"]),
                            .uri = Wire::Text(data["uri"]),
                            .argsString = Wire::Text(data["argsString"])},
            .saveRequestOnExit = Wire::Bool(node["saveRequestOnExit"]),
            .forceDoRequest = Wire::Bool(node["forceDoRequest"]),
            .requireCacheDependencies = false};
}

// V is deduced from both the map and the writer, so a writer for another value type does not
// compile.
template <class V>
Json WriteEntries(const OrderedMap<V>& entries, Json (*write)(const V&)) {
    StoredForm::MapBuilder map;
    for (const auto& [key, value] : entries)
        map.Add(key, write(value));
    return map.Take();
}

template <class V>
OrderedMap<V> ReadEntries(const Json& node, V (*read)(const Json&)) {
    OrderedMap<V> entries;
    StoredForm::ReadMap(node, [&](const std::string& key, const Json& value) {
        // A key with a null value is left out, so the value readers never see null and later
        // lookups treat the key as absent.
        if (!value.IsNull())
            entries.Set(key, read(value));
    });
    return entries;
}

} // namespace

std::string CacheSerializer::Serialize() const {
    JsonTable root = Nrbf::Instance(ROOT_CLASS);
    root.Set("cacheObjects", WriteEntries(cacheObjects, WriteDocument));
    root.Set("cacheRequests", WriteEntries(cacheRequests, WriteAnswer));
    root.Set("localCache", WriteEntries(localCache, WriteRequest));
    return Nrbf::Write(std::move(root));
}

CacheSerializer CacheSerializer::Deserialize(std::string_view stream) {
    const Json root = Nrbf::Read(stream);
    // The class is tested before any map is read, since a foreign root need not have them.
    if (Nrbf::ClassOf(root) != ROOT_CLASS)
        return {};
    return {ReadEntries(root["cacheObjects"], ReadDocument), ReadEntries(root["cacheRequests"], ReadAnswer),
            ReadEntries(root["localCache"], ReadRequest)};
}

} // namespace NuServer
