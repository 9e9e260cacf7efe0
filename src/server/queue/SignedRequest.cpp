#include "server/queue/SignedRequest.h"

#include "core/utils/Application.h"
#include "core/utils/EmbededCoreConfig.h"
#include "core/utils/encoding/Crypto.h"
#include "platform/net/Url.h"
#include "server/records/WireValues.h"

namespace NuServer::SignedRequest {

using namespace NuCore::Utils;

bool HasSafeObject(const Request& request) {
    return request.uriObject != "." && request.uriObject != "..";
}

std::string CreateAuthURLPrefix(const std::string& baseURI, const Request& request) {
    std::string uri = baseURI + request.endpoint;
    if (!request.uriObject.empty())
        uri += "/" + Url::EscapeSegment(request.uriObject);
    if (!request.action.empty())
        uri += "/" + request.action;
    return uri;
}

JsonTable CreateAuthPayload(Request& request, const std::string& uri, const AuthDetails& auth) {
    if (request.requestHash.empty())
        request.requestData.uri = uri;
    const std::string requestData = request.requestData.GetJson();
    if (request.requestHash.empty() && !auth.authCreationKey.empty())
        request.requestHash = Crypto::GetHMAC(auth.authCreationKey, requestData);

    JsonTable payload{{"install_id", auth.authInstallId},
                      {"game_id", EmbededCoreConfig::AUTH_GAME_ID},
                      {"game_edition_id", auth.authGameEditionId},
                      {"game_edition_version", Application::GetApplicationVersion()},
                      {"auth_resource_variant", auth.authResourceVariant},
                      {"utc_offset", request.utcOffset},
                      {"request_data", requestData}};
    if (!request.requestHash.empty())
        payload.Set("request_data_hash", request.requestHash);
    if (!auth.authPlayerId.empty())
        payload.Set("auth_player_id", auth.authPlayerId);
    for (const auto& [key, value] : request.unAuthPayload)
        payload.Set(key, value);
    return payload;
}

std::string SerializePayload(const JsonTable& payload) {
    std::string query;
    for (const auto& [key, value] : payload)
        query += (query.empty() ? "" : "&") + Url::Escape(key) + "=" + Url::Escape(Wire::TextForm(value));
    return query;
}

std::shared_ptr<HTTP::Request> Build(Request& request, const std::string& baseURI, const AuthDetails& auth) {
    const bool isGet = request.method == "GET";
    std::string uri = request.urlOverride;
    JsonTable payload;
    if (uri.empty()) {
        uri = CreateAuthURLPrefix(baseURI, request);
        payload = CreateAuthPayload(request, uri, auth);
        if (isGet)
            uri += "?" + SerializePayload(payload);
        else if (!auth.authPlayerId.empty())
            uri += "?auth_player_id=" + Url::Escape(auth.authPlayerId);
    }
    const std::string method = request.doHeadRequest ? "HEAD" : request.method;
    const std::string& rawBody = request.requestData.argsString;
    if (isGet)
        return std::make_shared<HTTP::Request>(method, uri);
    return rawBody.empty() ? std::make_shared<HTTP::Request>(method, uri, payload)
                           : std::make_shared<HTTP::Request>(method, uri, rawBody);
}

} // namespace NuServer::SignedRequest
