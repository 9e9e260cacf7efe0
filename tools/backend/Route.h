#pragma once

#include "Site.h"

#include <stdexcept>

namespace Backend {

/// One request, as a route sees it.
struct Call {
    Site& site;
    std::string object;   ///< The path segment that stood for the route's "*".
    std::string body;     ///< As received.
    Document payload;     ///< The payload's top level; null on a `RAW` route.
    Document args;        ///< The arguments inside "request_data"; null on a `RAW` route.
    std::string playerId; ///< Whose signature was verified; empty unless the route is `SIGNED`.
};

/// Thrown to turn a request down with that status.
struct Refusal : std::runtime_error {
    Refusal(int code, const std::string& message) : std::runtime_error(message), status(code) {}
    int status;
};

enum class Access {
    SIGNED, ///< A payload signed with the creation key of the player it names.
    OPEN,   ///< A payload from a device that has no player yet.
    RAW,    ///< Any body.
};

struct Route {
    std::string_view method;
    std::string_view path; ///< Below the base address; a last segment "*" matches any id.
    Access access;
    Document (*handler)(const Call&); ///< Returns the answer's "resources". Handlers run one at a time.
};

/// The resources of an answer whose only hit is `record`.
inline Document OneHit(const Document& record) {
    const std::string id = record.at("object_id");
    return {{"hits", {{id, record}}}, {"order", Document::array({id})}};
}

} // namespace Backend
