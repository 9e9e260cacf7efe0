#pragma once

#include "server/cache/ResponseObjectHandler.h"
#include "server/queue/Request.h"

#include <string>
#include <string_view>

namespace NuServer {

/// A snapshot of the object cache: the root of the MS-NRBF graph in a cache file.
struct CacheSerializer {
    OrderedMap<Document> cacheObjects;                       ///< Records by object id.
    OrderedMap<ResponseObjectHandler::Stored> cacheRequests; ///< Answers by queue key.
    OrderedMap<Request> localCache;                          ///< Requests to send after the next start.

    /// The snapshot as an MS-NRBF stream.
    std::string Serialize() const;

    /// Reads a stream; one with another root gives an empty snapshot. Only registered record classes are built.
    /// Throws `std::runtime_error` when the stream is corrupt.
    static CacheSerializer Deserialize(std::string_view stream);
};

} // namespace NuServer
