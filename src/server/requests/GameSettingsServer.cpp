/*
 * Queues the fetch of the settings document and forwards a fresh answer, a stale one or a failure
 * to the delegate. The cache lifetime is the one option that the caller chooses; the others keep
 * their defaults, the empty group id included.
 */
#include "server/requests/GameSettingsServer.h"

namespace NuServer {

void GameSettingsRequest::RequestGameSettings(const BaseOptions& options, ErrorCallback errorCallback,
                                              ResponseCallback successCallback, ResponseCallback cacheCallback) {
    SendRequest({.endpoint = "games-settings", .cacheObjectIDs = {"settings"}, .cacheToDisk = true}, options,
                std::move(errorCallback), std::move(successCallback), std::move(cacheCallback));
}

void GameSettingsServer::GetGameSettings(int cacheTimeout) {
    BaseOptions options;
    options.cacheTimeOut = cacheTimeout;
    // The failure method takes no argument, so the delegate learns that the request failed but not
    // why.
    GameSettingsRequest::RequestGameSettings(options, Forward(m_delegate, &IDelegate::GetGameSettingsFail),
                                             Forward(m_delegate, &IDelegate::GetGameSettingsSuccess),
                                             Forward(m_delegate, &IDelegate::GetGameSettingsCache));
}

} // namespace NuServer
