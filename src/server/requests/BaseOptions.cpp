/*
 * Writes an options record into a request and hands the request to the server's queue. The
 * arguments are copied in before the request is moved, so changing the options afterwards does not
 * alter it.
 */
#include "server/requests/BaseOptions.h"

#include "server/ServerAccess.h"

namespace NuServer {

void BaseOptions::UpdateArgs(JsonTable& args) const {
    args.Set("limit", limit);
    if (!sortBy.empty())
        args.Set("sort_by", sortBy);
    // Zero counts as a size and is sent; the default of -1 leaves the argument out.
    if (hitsSize >= 0)
        args.Set("hits_size", hitsSize);
    if (orderSize >= 0)
        args.Set("order_size", orderSize);
    if (!queryText.empty())
        args.Set("query_text", queryText);
    if (!filterBy.empty())
        args.Set("filter_by", filterBy);
}

void SendRequest(Request request, const BaseOptions& options, ErrorCallback errorCallback,
                 ResponseCallback successCallback, ResponseCallback cacheCallback) {
    options.UpdateArgs(request.requestData.args);
    Darivezu::Server()->AddRequest(std::move(request), options.requestGroupId, std::move(errorCallback),
                                   std::move(successCallback), std::move(cacheCallback), options.cacheTimeOut);
}

} // namespace NuServer
