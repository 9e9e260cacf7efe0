#pragma once

#include "Site.h"

#include <map>

namespace Backend {

/// A request with the transport taken off.
struct Request {
    std::string method;
    std::string path; ///< Below the base address.
    std::multimap<std::string, std::string> query;
    std::string body;
};

struct Answer {
    int status;
    std::string body;
};

/// Finds the request's route, checks its signature, runs it and wraps the outcome, good or bad, in an envelope.
Answer Dispatch(Site& site, const Request& request);

} // namespace Backend
