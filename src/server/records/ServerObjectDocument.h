#pragma once

#include "server/records/ServerObjectBase.h"

namespace NuServer {

/// A top-level record: one that has an identity at the back end and lives in the object cache.
class ServerObjectDocument : public ServerObjectBase {
public:
    std::string objectID;
    std::string objectType;
    int64_t deletedOn = 0; ///< The three times are milliseconds since the Unix epoch.
    int64_t createdOn = 0;
    int64_t updatedOn = 0;
    bool isTempObject = false; ///< Made on the device and not yet confirmed by the back end.

    /// True when the cached copy is missing, or may be overwritten and has a strictly earlier `updatedOn`.
    bool IsNewer(const ServerObjectBase* cacheData) const override;
    void Initialise(const std::string& generatedID) override;
    std::string GetObjectID() const override { return objectID; }
    /// Whether the cache must keep this copy whatever arrives.
    virtual bool DisableOverwriteCache() const { return false; }

protected:
    /// The document's own rows; an override calls this first.
    void AddMappings(ServerObjectMappings& keys) const override;
    void ParseResponePartial(const JsonTable& responseData, bool initEmptyArrays) override;
};

} // namespace NuServer
