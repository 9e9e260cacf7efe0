// The object cache's JSON sources: the cache file of earlier versions, and the diffs that come with the app.

#include "platform/device/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "server/Server.h"
#include "server/cache/CacheFile.h"
#include "server/records/ServerObjectFactory.h"
#include "server/records/WireValues.h"

namespace NuServer {
namespace {

// Missing text, text that does not parse and a root that is no table all give an empty table, so
// callers go on without a check.
JsonTable Decode(const std::optional<std::string>& text) {
    const auto root = Json::TryParse(text.value_or(""));
    return root && root->IsTable() ? root->AsTable() : JsonTable{};
}

// One bad entry must cost neither the others nor the start.
void ForEachEntry(const Json& table, const std::function<void(const std::string&, const JsonTable&)>& read) {
    if (!table.IsTable())
        return;
    for (const auto& [key, value] : table.AsTable()) {
        // Only JsonError is caught, entry by entry. Any other exception ends the loop and reaches
        // the caller.
        try {
            if (value.IsTable())
                read(key, value.AsTable());
        } catch (const JsonError& error) {
            Log::Warning("Skipped an entry of the object cache: {}", error.what());
        }
    }
}

// Passes on the factory's null for a type that it does not make, so callers test the result before
// they use it.
Document BuildRecord(const JsonTable& object) {
    Document record = ServerObjectFactory::CreateInstance(Wire::Text(object.Get("object_type")));
    if (record)
        record->ParseResponse(object);
    return record;
}

} // namespace

void ServerCache::LoadCacheJSON() {
    const auto file = Files::Read(DataDirectory::Persistent() / CacheFile::SAVE_FILE);
    // The shipped resource is read only when the saved file gives no contents.
    const JsonTable root = Decode(file ? file : Resources::Read("Configs/tarvo_cache"));
    ReadInCachedObjects(root.Get("cached_objects"));
    ReadInLocalCache(root.Get("cached_queue"));
    ReadInCachedRequests(root.Get("cached_requests"));
}

void ServerCache::ReadInCachedObjects(const Json& table) {
    ForEachEntry(table, [&](const std::string& id, const JsonTable& object) {
        // An id that is already cached keeps its entry. Without the check, RestoreRecord would put
        // this record in its place.
        if (Document record = BuildRecord(object); record && !GetObject(id))
            RestoreRecord(id, record);
    });
}

void ServerCache::ReadInLocalCache(const Json& table) {
    // The entry's key is ignored, since what gets restored is built from the saved fields alone.
    ForEachEntry(table, [&](const std::string&, const JsonTable& saved) {
        Request request;
        request.method = Wire::LenientText(saved.Get("method"));
        request.endpoint = Wire::LenientText(saved.Get("endpoint"));
        request.uriObject = Wire::LenientText(saved.Get("uri_object"));
        request.action = Wire::LenientText(saved.Get("action"));
        request.requestHash = Wire::LenientText(saved.Get("request_hash"));
        request.requestData.FromHashtable(Wire::Table(saved.Get("request_data")));
        RestoreRequest(std::move(request));
    });
}

void ServerCache::ReadInCachedRequests(const Json& table) {
    ForEachEntry(table, [&](const std::string& key, const JsonTable& saved) {
        auto answer = std::make_shared<ResponseObjectHandler>(*this);
        // If this throws, RestoreAnswer is not reached, so a half-filled answer does not enter the
        // cache.
        answer->LoadFromHashtable(saved);
        RestoreAnswer(key, answer);
    });
}

void ServerCache::LoadAndApplyDiff(const std::string& fileName) {
    const JsonTable diff = Decode(Resources::Read("Configs/Diffs/" + fileName));
    ForEachEntry(diff.Get("cached_objects"), [&](const std::string& id, const JsonTable& object) {
        if (id.empty())
            return;
        // Unlike ReadInCachedObjects, a diff changes a record that is present: its fields are
        // parsed into the same object, so other holders of that record see the change. Only an id
        // that is not cached needs an "object_type", from which a new record is built.
        if (auto item = GetObject(id))
            item->objectData->ParseResponse(object);
        else if (Document record = BuildRecord(object))
            RestoreRecord(id, record);
    });
}

} // namespace NuServer
