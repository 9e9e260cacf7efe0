#pragma once

#include "platform/math/Random.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "server/player/PlayerServer.h"
#include "server/records/GDPRConsentRecord.h"

namespace NuServer {

class ClientABTestSystem;

/// Sees to it that the device has a player at the back end, and keeps that player's advertising id and
/// push-notification token up to date.
class PlayerHandler : public Tracked, public PlayerServer::IDelegate {
public:
    /// Takes the consent record of a fetched or updated player; null when the answer holds none.
    using ConsentReceiver = std::function<void(const std::shared_ptr<GDPRConsentRecord>&)>;

    ~PlayerHandler() override { m_creationRetry.Stop(); }

    /// Asks the back end to create the player, or for the stored one. A failed creation is sent again after a
    /// while, which doubles with each failure up to a minute.
    void Initialise(Server& server, ClientABTestSystem& clientABTestSystem);
    /// Names who is handed the consent records: the consent manager's `SetConsentRecord`.
    void SetGDPRManager(ConsentReceiver setConsentRecord) { m_setConsentRecord = std::move(setConsentRecord); }

    void HandlePlayer(const std::shared_ptr<Player>& player, const Response& handler) override;
    void PlayerCreated(const std::shared_ptr<Player>& player) override;
    void Error() override;

private:
    const std::string& PlayerId() const;
    void SetPlayer(const std::shared_ptr<Player>& player);
    void GotAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled);
    /// The token may come before there is a player. It is kept until one is known.
    void GotNotificationToken(const std::string& token);
    void UploadNotificationToken();
    void UpdatePlayerSegments(const JsonTable& extraData);
    Routine CreatePlayerLater();

    PlayerServer m_playerServer{this};
    std::shared_ptr<Player> m_player;
    bool m_requestedAdvertisingIDThisBoot = false;
    /// A push token that no player has been compared with yet.
    std::optional<std::string> m_notificationToken;
    Handle<Server> m_server;
    std::vector<std::string> m_segmentIDs;
    JsonTable m_clientABGroups; ///< Those drawn for the creation, sent again with each try.
    int m_creationFailures = 0; ///< Since the last success, which the wait before the next try grows with.
    RoutineHandle m_creationRetry;
    Random m_jitter{static_cast<std::uint64_t>(Time::UnixMilliseconds())};
    ConsentReceiver m_setConsentRecord;
};

} // namespace NuServer
