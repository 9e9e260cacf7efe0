/*
 * Keeps one settings document in force and refreshes it when it is read. Initialise must run
 * first, because reads return whatever is installed and Adopt dereferences the built-in document.
 * A read sends a request if none is pending and the last answer is old enough. Answers arrive
 * through the callbacks, where the success and cache paths pass a found document to Adopt and a
 * failure only frees the next read to ask again.
 */
#include "settings/GameSettingsManager.h"

#include "core/utils/TimeUtils.h"
#include "server/ServerAccess.h"
#include "server/ServerEvents.h"
#include "server/cache/ResponseObjectHandler.h"
#include "settings/GameSettingsEvents.h"
#include "settings/RequiredBlocks.h"

namespace NuGameSettings {

using NuCore::Utils::TimeUtils;

namespace {

constexpr const char* DOCUMENT_ID = "settings";

} // namespace

void GameSettingsManager::Initialise(IDelegate* del) {
    NuServer::ServerEvents::NewPlayer.Add(this, [this](const auto&) { HandleNewPlayer(); });
    m_builtIn = del ? del->GetGameSettings() : nullptr;
    // A bare document keeps m_builtIn non-null, which Adopt relies on.
    if (!m_builtIn)
        m_builtIn = std::make_shared<GameSettings>();
    m_gameSettings = m_builtIn;
}

std::shared_ptr<GameSettings> GameSettingsManager::GetGameSettings() {
    if (!m_requestSent && TimeUtils::GetEpochTimeMills() - m_lastGameSettingsRequestTime > GAME_SETTINGS_REQUEST_DELAY)
        RequestGameSettings();
    return m_gameSettings;
}

void GameSettingsManager::InvalidateSettings() {
    // With zero here the elapsed time is the whole epoch time, far above the 600000 ms delay, so
    // the next read asks unless a request is in flight.
    m_lastGameSettingsRequestTime = 0;
    m_hasSettings = false;
}

Routine GameSettingsManager::RepeatGameSettings() {
    while (m_requestSent)
        co_await Wait::NextFrame();
    GetGameSettings();
}

void GameSettingsManager::GetGameSettingsSuccess(const NuServer::Response& objHandler) {
    m_requestSent = false;
    m_hasSettings = true;
    m_lastGameSettingsRequestTime = TimeUtils::GetEpochTimeMills();

    // The back end sends the document as a helper; the cache hands it back as a hit.
    auto document = objHandler->GetHelperObject<GameSettings>();
    if (!document)
        document = objHandler->GetHit<GameSettings>(DOCUMENT_ID);
    if (document) {
        Adopt(std::move(document));
        Darivezu::Server()->WriteOutCache();
        // Sent after Adopt, so a listener that reads the settings gets the new document.
        GameSettingsEvents::SendGameSettingsUpdatedEvent();
    }
}

void GameSettingsManager::GetGameSettingsCache(const NuServer::Response& objHandler) {
    m_hasSettings = true;
    if (auto document = objHandler->GetHit<GameSettings>(DOCUMENT_ID))
        Adopt(std::move(document));
}

void GameSettingsManager::RequestGameSettings() {
    // Without a player the queue drops the request and never answers; `HandleNewPlayer` then asks again.
    m_requestSent = true;
    m_server.GetGameSettings(m_hasSettings ? GAME_SETTINGS_REQUEST_CACHE_TIME : 0);
}

void GameSettingsManager::HandleNewPlayer() {
    InvalidateSettings();
    RequestGameSettings();
}

void GameSettingsManager::Adopt(std::shared_ptr<GameSettings> document) {
    // Gaps are filled before the swap, so readers do not meet a half-filled document.
    BorrowRequiredBlocks(*document, *m_builtIn);
    m_gameSettings = std::move(document);
}

} // namespace NuGameSettings
