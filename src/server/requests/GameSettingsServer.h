#pragma once

#include "server/requests/BaseOptions.h"
#include "server/requests/BaseServer.h"

namespace NuServer {

struct GameSettingsRequest {
    /// Queues the request for the settings document, whose answer is kept on disk.
    static void RequestGameSettings(const BaseOptions& options, ErrorCallback errorCallback,
                                    ResponseCallback successCallback, ResponseCallback cacheCallback);
};

/// Fetches the settings document.
class GameSettingsServer : public BaseServer {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        /// The back end's answer, or a cached one that is still fresh.
        virtual void GetGameSettingsSuccess(const Response& objHandler) = 0;
        /// A stale answer, to use while the request is under way.
        virtual void GetGameSettingsCache(const Response& objHandler) = 0;
        virtual void GetGameSettingsFail() = 0;
    };

    explicit GameSettingsServer(Handle<IDelegate> myDelegate)
        : BaseServer(typeid(GameSettingsServer)), m_delegate(myDelegate) {}

    /// Asks the back end, unless the cached answer is less than `cacheTimeout` milliseconds old.
    void GetGameSettings(int cacheTimeout);

private:
    Handle<IDelegate> m_delegate;
};

} // namespace NuServer
