#pragma once

#include "server/player/PlayersRequest.h"
#include "server/requests/BaseServer.h"

namespace NuServer {

/// Creates, fetches and updates the player.
class PlayerServer : public BaseServer {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        /// A fetch or an update has been answered. The player is null when the answer holds none.
        virtual void HandlePlayer(const std::shared_ptr<Player>& player, const Response& handler) = 0;
        /// Never null: a creation whose answer holds no player has failed, and goes to `Error`.
        virtual void PlayerCreated(const std::shared_ptr<Player>& player) = 0;
        virtual void Error() = 0;
    };

    explicit PlayerServer(Handle<IDelegate> myDelegate) : BaseServer(typeid(PlayerServer)), m_delegate(myDelegate) {}

    /// A failure also goes to the crash reporter.
    void CreatePlayer(Server& server, const JsonTable& clientABGroups);
    void GetPlayer(Server& server, const std::string& authPlayerID);

    /// Each of these uploads one field.
    void UpdatePlayerAdvertisingID(const std::string& authPlayerID, const std::string& advertisingID);
    void UpdatePlayerNotificationToken(const std::string& authPlayerID, const std::string& token);
    void UpdatePlayer(const std::string& authPlayerID, const std::string& countryCode);
    void UpdatePlayerVendorID(const std::string& authPlayerID, const std::string& vendorID);

    /// Uploads how the player came to the game; the delegate is not told the outcome.
    void UpdateAcquisition(const std::string& playerID, std::shared_ptr<Player::Acquisition> acquisition);

private:
    void Update(const std::string& authPlayerID, std::string PlayersRequest::UpdateOptions::*field,
                const std::string& value);

    Handle<IDelegate> m_delegate;
};

} // namespace NuServer
