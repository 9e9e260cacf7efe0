#pragma once

#include "server/http/Request.h"
#include "server/player/AuthDetails.h"
#include "server/queue/Request.h"

/// What a request to the back end looks like on the wire.
namespace NuServer::SignedRequest {

/// Whether the request's object id can be a path segment. "." and ".." would name another path, escaped or not.
bool HasSafeObject(const Request& request);

/// The request's address below a base address, without a query.
std::string CreateAuthURLPrefix(const std::string& baseURI, const Request& request);

/// Who asks, what for, and the signature. The first call that has a creation key signs the request; from then on its
/// signed text stays as it is, whatever the address.
JsonTable CreateAuthPayload(Request& request, const std::string& uri, const AuthDetails& auth);

/// A payload as query text.
std::string SerializePayload(const JsonTable& payload);

/// One send of the request, ready to go: signed for the back end, or as it stands for a `urlOverride`.
std::shared_ptr<HTTP::Request> Build(Request& request, const std::string& baseURI, const AuthDetails& auth);

} // namespace NuServer::SignedRequest
