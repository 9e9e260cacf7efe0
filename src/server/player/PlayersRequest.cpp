/*
 * Describes the calls to the `users` endpoint and queues them: creating, fetching and updating a
 * player, and signing in through Facebook. The options types turn their fields into arguments or a
 * payload. Creation and fetching go directly to the given server's queue, the others through
 * `SendRequest`. A creation's answer is checked for a player before anyone hears of success, and
 * the callback shared by the whole class is told before the caller's own.
 */
#include "server/player/PlayersRequest.h"

#include "core/utils/VendorID.h"
#include "server/Server.h"
#include "server/cache/ResponseObjectHandler.h"
#include "server/records/WireValues.h"

namespace NuServer {

void PlayersRequest::UsersOptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    // Set even when the list of ids is empty, unlike the fields of an update.
    args.Set("player_ids", Wire::ListOf(playerIDs));
}

void PlayersRequest::UpdateOptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    // Each value is a text, which the `AsString` test below relies on.
    const JsonTable fields{{"country", countryCode},
                           {"facebook_auth_code", facebookAuthCode},
                           {"facebook_id", facebookID},
                           {"facebook_business_token", facebookBusinessToken},
                           {"name", name},
                           {"push_notification_token", notificationToken},
                           {"advertising_id", advertisingID},
                           {"vendor_id", vendorID},
                           {"adjust_id", adjustID}};
    // An empty text means "not given". With only `notificationToken` set to "abc", the loop adds
    // `push_notification_token` and nothing else to the base arguments.
    for (const auto& [key, value] : fields)
        if (!value.AsString().empty())
            args.Set(key, value);
}

void PlayersRequest::UpdatePlayerAcquisitionDataOptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    // The argument is present in either case; without acquisition data it is an empty table.
    args.Set("acquisition", acquisition ? acquisition->GenerateHashTable(false) : JsonTable());
}

// Lists every field, empty or not, where an update would leave the empty ones out.
JsonTable PlayersRequest::FBAuthOptions::GeneratePayload() const {
    return {{"auth_player_id", authPlayer},
            {"facebook_id", facebookID},
            {"facebook_business_token", businessToken},
            {"facebook_auth_code", authToken},
            {"install_id", installID},
            {"locale", locale},
            {"game_id", gameID},
            {"game_edition_id", gameEditionID},
            {"game_edition_version", gameEditionVersion}};
}

// The one test of whether a creation gave a player. `CreateUser` and `PlayerServer` both use it,
// so they cannot disagree about the same answer.
std::shared_ptr<Player> PlayersRequest::CreatedPlayer(const ResponseObjectHandler& answer) {
    return answer.GetHitFromIndex<Player>(0);
}

void PlayersRequest::CreateUser(Server& server, const std::string& locale, ErrorCallback errorCallback,
                                ResponseCallback successCallback, ResponseCallback cacheCallback,
                                const JsonTable& abGroupHashTable) {
    Request request{.method = "POST", .endpoint = "users", .forceDoRequest = true};
    request.unAuthPayload.Set("locale", Wire::TextOrNull(locale));
    // Left out when there are no groups. A caller that repeats a failed creation has to pass the
    // same table again, as nothing is remembered here.
    if (!abGroupHashTable.IsEmpty())
        request.unAuthPayload.Set("client_ab_groups", abGroupHashTable);
    request.unAuthPayload.Set("vendor_id", NuCore::Utils::VendorID::Get());

    // A creation can fail in two ways: the queue reports an error, or an answer arrives without a
    // player. Both need the error callback, so it is copied here, before the original is moved
    // into the queue below.
    const auto interrupt = [errorCallback, successCallback = std::move(successCallback)](const Response& handler) {
        // The identity is kept only with a player, so that a creation that gives none is asked for again.
        if (!CreatedPlayer(*handler)) {
            if (errorCallback)
                errorCallback(JsonTable{{"status", "The answer holds no player"}});
            return;
        }
        // Runs before the caller's callback because that one may need the stored identity:
        // `PlayerHandler::PlayerCreated` reads the player id from the server straight away.
        if (s_newUserCreatedServerCallback)
            s_newUserCreatedServerCallback(handler);
        if (successCallback)
            successCallback(handler);
    };
    // No request group and a cache time of 0.
    server.QueueRequest(std::move(request), "", std::move(errorCallback), interrupt, std::move(cacheCallback), 0,
                        NO_TIMEOUT);
}

void PlayersRequest::GetUsers(Server& server, const std::string& authPlayerID, const UsersOptions& requestOptions,
                              ErrorCallback errorCallback, ResponseCallback successCallback,
                              ResponseCallback cacheCallback) {
    // Marked to ignore the frozen-requests flag, which the updates below are not.
    Request request{.endpoint = "users", .uriObject = authPlayerID, .ignoreFrozenRequestsFlag = true};
    requestOptions.UpdateArgs(request.requestData.args);
    server.QueueRequest(std::move(request), requestOptions.requestGroupId, std::move(errorCallback),
                        std::move(successCallback), std::move(cacheCallback), requestOptions.cacheTimeOut, NO_TIMEOUT);
}

void PlayersRequest::UpdateUser(const std::string& authPlayerID, const UpdateOptions& requestOptions,
                                ErrorCallback errorCallback, ResponseCallback successCallback,
                                ResponseCallback cacheCallback) {
    SendRequest({.method = "PUT", .endpoint = "users", .uriObject = authPlayerID}, requestOptions,
                std::move(errorCallback), std::move(successCallback), std::move(cacheCallback));
}

// The options are taken by value, so setting the cache time to 0 does not change the caller's
// copy.
void PlayersRequest::UpdatePlayerAcquisitionData(UpdatePlayerAcquisitionDataOptions options,
                                                 ErrorCallback errorCallback, ResponseCallback successCallback) {
    options.cacheTimeOut = 0;
    SendRequest({.method = "PUT", .endpoint = "users", .uriObject = options.playerID}, options,
                std::move(errorCallback), std::move(successCallback));
}

void PlayersRequest::FacebookaAuthenticate(FBAuthOptions options, ErrorCallback errorCallback,
                                           ResponseCallback successCallback, ResponseCallback cacheCallback) {
    // Whatever group or cache time the caller chose is dropped for a sign-in. The payload is built
    // afterwards but uses neither.
    options.requestGroupId.clear();
    options.cacheTimeOut = 0;
    SendRequest({.method = "POST",
                 .endpoint = "users",
                 .action = "facebook-authenticate",
                 .unAuthPayload = options.GeneratePayload()},
                options, std::move(errorCallback), std::move(successCallback), std::move(cacheCallback));
}

// There is a single slot: a second call replaces the first callback, and null turns it off. The
// slot is read when a creation's answer arrives, not when the request is queued, so it must be
// filled by then.
void PlayersRequest::SetNewUserCreatedServerCallback(ResponseCallback callback) {
    s_newUserCreatedServerCallback = std::move(callback);
}

} // namespace NuServer
