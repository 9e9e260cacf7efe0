#pragma once

#include "platform/storage/Json.h"
#include "server/records/ServerObjectMappings.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NuServer {

struct QueueItem;

/// The base of every back-end record. A record class declares public fields and lists them in `AddMappings`; that key
/// table (see ServerObjectMappings) drives filling, uploading and the cache file. Main thread only.
class ServerObjectBase {
public:
    virtual ~ServerObjectBase() = default;

    /// Fills the record from a response table: now, or only its identity until `Populate`. Absent and null keys leave
    /// their fields alone. Throws JsonError on a failed conversion or a malformed element.
    void ParseResponse(const JsonTable& responseData, bool populateNow = true);
    /// Finishes a parse that `ParseResponse` put off.
    void Populate();
    /// Fills this record from the table form of another of its class.
    void Clone(ServerObjectBase& serverObject);

    /// The record as a table in wire form.
    JsonTable GenerateHashTable(bool onlyUploadableFields);
    /// Adds the record's keys to a table.
    void PopulateHashTable(JsonTable& table, bool onlyUploadableFields);

    /// Whether this record, just received, replaces the copy that the cache holds (which may be null).
    virtual bool IsNewer(const ServerObjectBase* cacheData) const;
    /// Makes this a record of the device's own making, under the given id.
    virtual void Initialise(const std::string& objectID);
    /// The record's key in the object cache; empty for a nested record.
    virtual std::string GetObjectID() const;
    /// The ids of the cached records that an answer holding this one also needs.
    virtual std::vector<std::string> GetCacheDependecies();

    /// Marks the record for the cache file.
    void SetWriteToDisk() { m_writeToDisk = true; }
    bool ShouldWriteToDisk() const { return m_writeToDisk; }

    /// The pending request that needs this record to survive a clearing of the cache, or null.
    std::shared_ptr<QueueItem> QueueItemDependancy() const { return m_dependantQueueItem.lock(); }
    void SetQueueItemDependancy(const std::shared_ptr<QueueItem>& item) { m_dependantQueueItem = item; }

    /// Hooks for a breakpoint while working on a record class; they have no effect.
    static void Print(std::string_view /*msg*/, int /*system*/) {}
    static void SetAllMappingsShouldNowBeCreated(bool /*created*/) {}

protected:
    static constexpr bool UPLOADABLE = true;
    static constexpr const char* NO_KEY = "";

    /// Lists the class's rows. Runs once per class.
    virtual void AddMappings(ServerObjectMappings& keys) const = 0;
    /// Fills what must be known of a record whose full parse is put off.
    virtual void ParseResponePartial(const JsonTable& responseData, bool initEmptyArrays);
    /// Fills the fields of the given keys.
    void ParseResponseForKeys(const JsonTable& responseData, const std::vector<std::string_view>& keysToParse,
                              bool initEmptyArrays);

private:
    friend class ServerObjectMappings;

    void ParseResponseInternal(const JsonTable& responseData, bool initEmptyArrays);

    std::optional<JsonTable> m_responseData; // held only until the full parse
    std::weak_ptr<QueueItem> m_dependantQueueItem;
    bool m_writeToDisk = false;
};

} // namespace NuServer
