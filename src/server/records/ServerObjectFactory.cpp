/*
 * Keeps one process-wide list that links type strings, C++ classes and functions that create them.
 * Lookups scan it in registration order, so the first match wins. One class may stand under
 * several strings, in which case GetObjectType reports the earliest.
 */
#include "server/records/ServerObjectFactory.h"

#include "platform/scene/TypeName.h"

namespace NuServer {
namespace {

struct Registration {
    std::string objectType;
    // Points to the type's static description, which lives as long as the program.
    const std::type_info* type;
    ServerObjectDocument* (*create)();
};

std::vector<Registration> s_registrations;

} // namespace

void ServerObjectFactory::Register(const std::string& objectType, const std::type_info& type,
                                   ServerObjectDocument* (*create)()) {
    // Tests for a duplicate by making a record and discarding it, so registering a taken string
    // also runs that class's constructor.
    if (!CreateInstance(objectType))
        s_registrations.push_back({objectType, &type, create});
}

std::shared_ptr<ServerObjectDocument> ServerObjectFactory::CreateInstance(const std::string& objectType) {
    // The new object is handed straight to the shared pointer, which owns it from then on.
    for (const Registration& registration : s_registrations)
        if (registration.objectType == objectType)
            return std::shared_ptr<ServerObjectDocument>(registration.create());
    return nullptr;
}

std::shared_ptr<ServerObjectDocument> ServerObjectFactory::CreateByClassName(const std::string& className) {
    for (const Registration& registration : s_registrations)
        if (DottedTypeName(*registration.type) == className)
            return std::shared_ptr<ServerObjectDocument>(registration.create());
    return nullptr;
}

std::string ServerObjectFactory::GetObjectType(const std::type_info& type) {
    for (const Registration& registration : s_registrations)
        if (*registration.type == type)
            return registration.objectType;
    return {};
}

} // namespace NuServer
