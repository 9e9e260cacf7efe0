#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"
#include "server/requests/GameSettingsServer.h"
#include "settings/GameSettings.h"

namespace NuGameSettings {

/// Owns the settings document in force: first the built-in one, then the cached copy, then each fetched copy.
class GameSettingsManager : public Tracked, public NuServer::GameSettingsServer::IDelegate {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        /// The built-in document, or null.
        virtual std::shared_ptr<GameSettings> GetGameSettings() = 0;
    };

    /// Milliseconds for which a cached answer spares a request, once a document has arrived.
    static constexpr int GAME_SETTINGS_REQUEST_CACHE_TIME = 540000;
    /// Milliseconds after the last answer beyond which a read asks again.
    static constexpr int GAME_SETTINGS_REQUEST_DELAY = 600000;

    /// Installs the built-in document, or a bare one when there is none. Sends nothing.
    void Initialise(IDelegate* del);

    /// Starts a fetch when one is due, and returns the document in force without waiting. Cheap enough for every frame.
    std::shared_ptr<GameSettings> GetGameSettings();
    /// The document that comes with the app, or the bare one that stands in for it; never null.
    std::shared_ptr<const GameSettings> GetBuiltInGameSettings() const { return m_builtIn; }

    /// Whether a document has come from the back end or its cache.
    bool HasSettings() const { return m_hasSettings; }
    /// Makes the next read ask the back end.
    void InvalidateSettings();
    /// Waits for the request in flight, if any, and then reads once.
    Routine RepeatGameSettings();

    void GetGameSettingsSuccess(const NuServer::Response& objHandler) override;
    void GetGameSettingsCache(const NuServer::Response& objHandler) override;
    void GetGameSettingsFail() override { m_requestSent = false; }

private:
    void RequestGameSettings();
    void HandleNewPlayer();
    void Adopt(std::shared_ptr<GameSettings> document);

    std::shared_ptr<GameSettings> m_builtIn;
    std::shared_ptr<GameSettings> m_gameSettings;
    int64_t m_lastGameSettingsRequestTime = 0;
    bool m_requestSent = false;
    bool m_hasSettings = false;
    NuServer::GameSettingsServer m_server{*this};
};

} // namespace NuGameSettings
