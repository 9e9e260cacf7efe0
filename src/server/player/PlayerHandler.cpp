#include "server/player/PlayerHandler.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "core/platform/AppDelegateLoudspeaker.h"
#include "core/scene/CoroutineHelper.h"
#include "core/utils/encoding/Encryption.h"
#include "platform/sdk/ads/AdvertisingId.h"
#include "platform/storage/Ascii.h"
#include "server/Server.h"
#include "server/ServerEvents.h"
#include "server/clientab/ClientABTestSystem.h"
#include "server/queue/RetryWait.h"
#include "server/records/WireValues.h"

namespace NuServer {

using namespace NuCore::Utils;

void PlayerHandler::Initialise(Server& server, ClientABTestSystem& clientABTestSystem) {
    m_server = server;
    AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Add(this, &PlayerHandler::GotNotificationToken);
    ServerEvents::ExtraData.Add(this, &PlayerHandler::UpdatePlayerSegments);
    if (PlayerId().empty()) {
        m_clientABGroups = clientABTestSystem.AssignGroups();
        m_playerServer.CreatePlayer(server, m_clientABGroups);
    } else {
        m_playerServer.GetPlayer(server, PlayerId());
    }
}

void PlayerHandler::Error() {
    // Without a player nothing else is asked for, so only the creation can have failed. Until it succeeds the game
    // gets no settings, bank or products, so it goes out again, with the same groups.
    if (PlayerId().empty() && !m_creationRetry.IsRunning())
        m_creationRetry = CoroutineHelper::Instance()->Run(CreatePlayerLater());
}

// A back end that fails is asked less and less often, and devices that failed together do not all come back at once.
Routine PlayerHandler::CreatePlayerLater() {
    co_await Wait::RealSeconds(RetryWaitSeconds(++m_creationFailures, m_jitter));
    m_playerServer.CreatePlayer(*m_server, m_clientABGroups);
}

const std::string& PlayerHandler::PlayerId() const {
    return m_server->GetAuthPlayer().authPlayerId;
}

void PlayerHandler::PlayerCreated(const std::shared_ptr<Player>& player) {
    m_creationFailures = 0;
    Darivezu::Analytics()->SetPlayerID(PlayerId());
    Darivezu::Analytics()->AddEvent(NuAnalytics::PlayerCreatedSchema(player->country, m_segmentIDs));
    SetPlayer(player);
    ServerEvents::SendNewPlayerEvent(player);
}

void PlayerHandler::HandlePlayer(const std::shared_ptr<Player>& player, const Response& handler) {
    SetPlayer(player);
    if (m_setConsentRecord)
        m_setConsentRecord(handler->GetHelperObject<GDPRConsentRecord>());
    ServerEvents::SendGotPlayerEvent(player);
}

void PlayerHandler::SetPlayer(const std::shared_ptr<Player>& player) {
    if (!player)
        return;
    m_player = player;
    UploadNotificationToken();
    if (!std::exchange(m_requestedAdvertisingIDThisBoot, true))
        AdvertisingId::Request(Guard(this, [this](const std::string& id, bool trackingEnabled, const std::string&) {
            GotAdvertisingIdentifier(id, trackingEnabled);
        }));
}

void PlayerHandler::GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled) {
    if (!trackingEnabled)
        return;
    const std::string hash = Encryption::CalculateMD5Hash(Ascii::ToUpper(advertisingId));
    if (m_player->advertisingID == hash)
        return;
    m_playerServer.UpdatePlayerAdvertisingID(PlayerId(), hash);
    Darivezu::Analytics()->AddEvent(NuAnalytics::AdvertisingIDSchema(hash));
}

void PlayerHandler::GotNotificationToken(const std::string& token) {
    m_notificationToken = token;
    UploadNotificationToken();
}

void PlayerHandler::UploadNotificationToken() {
    if (!m_player || !m_notificationToken)
        return;
    // Once a run: the answers that come before the upload's own still hold the old token.
    const std::string token = *std::exchange(m_notificationToken, std::nullopt);
    if (m_player->pushNotificationToken != token)
        m_playerServer.UpdatePlayerNotificationToken(PlayerId(), token);
}

void PlayerHandler::UpdatePlayerSegments(const JsonTable& extraData) {
    const Json& segmentIDs = extraData.Get("segment_ids");
    if (!segmentIDs.IsList())
        return;
    m_segmentIDs.clear();
    for (const Json& id : segmentIDs.AsList())
        m_segmentIDs.push_back(Wire::TextForm(id));
}

} // namespace NuServer
