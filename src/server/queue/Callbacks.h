#pragma once

#include "platform/storage/Json.h"

#include <functional>
#include <memory>

namespace NuServer {

class ResponseObjectHandler;

/// An answer, shared by the object cache and every caller. Null for a request with a `urlOverride`.
using Response = std::shared_ptr<ResponseObjectHandler>;

using ResponseCallback = std::function<void(const Response&)>;

/// Takes a table with "code", "status" and, for an error of the back end, "resources".
using ErrorCallback = std::function<void(const JsonTable& error)>;

/// The response time-out of a request that may take as long as it takes.
inline constexpr float NO_TIMEOUT = -1;

} // namespace NuServer
