#pragma once

#include "server/records/ServerObjectDocument.h"

#include <memory>
#include <vector>

namespace NuServer {

using Document = std::shared_ptr<ServerObjectDocument>;
using Documents = std::vector<Document>;

/// One entry of the object cache.
struct CacheItem {
    Document objectData;
    bool isImportant = false; ///< Survives `ServerCache::Clear`.
    int64_t createdTime = 0;  ///< The device's clock when a copy of the record last arrived, in milliseconds.
};

/// An entry's record, fully parsed; null for no entry.
inline Document Filled(const std::shared_ptr<CacheItem>& item) {
    if (!item)
        return nullptr;
    item->objectData->Populate();
    return item->objectData;
}

} // namespace NuServer
