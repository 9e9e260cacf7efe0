#pragma once

#include "server/records/ServerObjectDocument.h"

#include <typeinfo>

namespace NuServer {

/// Makes records from the back end's "object_type" strings. Filled at start-up, on the main thread.
class ServerObjectFactory {
public:
    /// Registers the document class T under a type string. The first registration of a string wins.
    template <class T>
    static void RegisterType(const std::string& objectType) {
        Register(objectType, typeid(T), []() -> ServerObjectDocument* { return new T; });
    }

    /// A new record of the class registered under the string, or null.
    static std::shared_ptr<ServerObjectDocument> CreateInstance(const std::string& objectType);
    /// A new record of the registered class with that full name, or null.
    static std::shared_ptr<ServerObjectDocument> CreateByClassName(const std::string& className);
    /// The first string registered for exactly that class; empty when there is none.
    static std::string GetObjectType(const std::type_info& type);

private:
    static void Register(const std::string& objectType, const std::type_info& type, ServerObjectDocument* (*create)());
};

} // namespace NuServer
