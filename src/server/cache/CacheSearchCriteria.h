#pragma once

#include "server/records/ServerObjectDocument.h"

#include <map>
#include <string>

namespace NuServer {

/// A search of the object cache by record class and text values.
struct CacheSearchCriteria {
    /// Searches for records of class T or of a class derived from it.
    template <class T>
    static CacheSearchCriteria For() {
        return {[](const ServerObjectDocument& record) { return dynamic_cast<const T*>(&record) != nullptr; }};
    }

    /// Whether a record is of the class searched for.
    bool (*type)(const ServerObjectDocument&);
    /// Keys of the back end, each with the exact text that the record must hold under it.
    std::map<std::string, std::string> fieldData = {};
    /// Widens every answer to the request, cached or new, with the search's results.
    bool includeInServerResponse = false;
};

} // namespace NuServer
