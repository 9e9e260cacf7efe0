/*
 * Gives top-level records their shared identity and time fields, and the rule for replacing a
 * cached copy. The partial parse fills exactly the keyed fields, so IsNewer and GetObjectID work
 * on a record before Populate has run.
 */
#include "server/records/ServerObjectDocument.h"

#include "server/records/ServerObjectFactory.h"

namespace NuServer {

void ServerObjectDocument::AddMappings(ServerObjectMappings& keys) const {
    keys.Add({
        {"object_id", "objectID", &ServerObjectDocument::objectID},
        {"object_type", "objectType", &ServerObjectDocument::objectType},
        {"deleted_on", "deletedOn", &ServerObjectDocument::deletedOn},
        {"created_on", "createdOn", &ServerObjectDocument::createdOn},
        {"updated_on", "updatedOn", &ServerObjectDocument::updatedOn},
        {NO_KEY, "isTempObject", &ServerObjectDocument::isTempObject},
    });
}

void ServerObjectDocument::ParseResponePartial(const JsonTable& responseData, bool initEmptyArrays) {
    ParseResponseForKeys(responseData, {"object_id", "object_type", "deleted_on", "created_on", "updated_on"},
                         initEmptyArrays);
}

bool ServerObjectDocument::IsNewer(const ServerObjectBase* cacheData) const {
    const auto* cached = dynamic_cast<const ServerObjectDocument*>(cacheData);
    // The cached copy decides whether it may be overwritten. Equal times keep it: with 1000
    // cached, a received 1000 is refused and 1001 accepted.
    return !cached || (!cached->DisableOverwriteCache() && updatedOn > cached->updatedOn);
}

void ServerObjectDocument::Initialise(const std::string& generatedID) {
    objectID = generatedID;
    // `typeid(*this)` yields the most derived class, which must be registered or the type stays
    // empty.
    objectType = ServerObjectFactory::GetObjectType(typeid(*this));
    isTempObject = true;
}

} // namespace NuServer
