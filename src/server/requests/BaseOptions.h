#pragma once

#include "server/queue/Callbacks.h"
#include "server/queue/Request.h"

namespace NuServer {

/// The arguments that every request carries. An options record of a feature adds its own in `UpdateArgs`.
struct BaseOptions {
    virtual ~BaseOptions() = default;

    /// Adds the arguments to a request's table. An override calls this first.
    virtual void UpdateArgs(JsonTable& args) const;

    int limit = 1000;
    int hitsSize = -1;  ///< Sent when 0 or more.
    int orderSize = -1; ///< Sent when 0 or more.
    std::string sortBy = "new";
    std::string filterBy;
    std::string queryText;
    int cacheTimeOut = 0; ///< How long a cached answer replaces the request, in milliseconds.
    std::string requestGroupId;
    bool ditchRequestIfCanceled = false;
};

/// The last step of every request builder: writes the options' arguments into the request and queues it with their
/// group id and cache lifetime, and no time-out.
void SendRequest(Request request, const BaseOptions& options, ErrorCallback errorCallback,
                 ResponseCallback successCallback, ResponseCallback cacheCallback = {});

} // namespace NuServer
