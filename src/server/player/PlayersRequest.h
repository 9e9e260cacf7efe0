#pragma once

#include "server/player/Player.h"
#include "server/requests/BaseOptions.h"

namespace NuServer {

class Server;

/// The request builders of the "users" endpoint. The first two take the client itself, because they run before the
/// facade knows it.
class PlayersRequest {
public:
    struct UsersOptions : BaseOptions {
        std::vector<std::string> playerIDs;

        void UpdateArgs(JsonTable& args) const override;
    };

    /// Only the fields that are not empty are sent.
    struct UpdateOptions : BaseOptions {
        std::string countryCode, facebookBusinessToken, name, notificationToken, facebookID, facebookAuthCode;
        std::string advertisingID, vendorID, adjustID;

        void UpdateArgs(JsonTable& args) const override;
    };

    struct UpdatePlayerAcquisitionDataOptions : BaseOptions {
        std::string playerID;
        std::shared_ptr<Player::Acquisition> acquisition;

        void UpdateArgs(JsonTable& args) const override;
    };

    struct FBAuthOptions : BaseOptions {
        std::string authPlayer, facebookID, businessToken, authToken, installID, locale;
        std::string gameID, gameEditionID, gameEditionVersion;

        /// The fields under their keys, for the unsigned part of the payload.
        JsonTable GeneratePayload() const;
    };

    /// The player that the answer to a creation holds: its first hit. An answer without one, even a success, is a
    /// failed creation.
    static std::shared_ptr<Player> CreatedPlayer(const ResponseObjectHandler& answer);

    /// Creates the player. The user-creation hook sees the answer before `successCallback` does. An answer that holds
    /// no player goes to `errorCallback` instead, and the hook does not see it.
    static void CreateUser(Server& server, const std::string& locale, ErrorCallback errorCallback,
                           ResponseCallback successCallback, ResponseCallback cacheCallback,
                           const JsonTable& abGroupHashTable);
    /// Fetches a player, also during a freeze.
    static void GetUsers(Server& server, const std::string& authPlayerID, const UsersOptions& requestOptions,
                         ErrorCallback errorCallback, ResponseCallback successCallback, ResponseCallback cacheCallback);
    static void UpdateUser(const std::string& authPlayerID, const UpdateOptions& requestOptions,
                           ErrorCallback errorCallback, ResponseCallback successCallback,
                           ResponseCallback cacheCallback);
    static void UpdatePlayerAcquisitionData(UpdatePlayerAcquisitionDataOptions options, ErrorCallback errorCallback,
                                            ResponseCallback successCallback);
    /// Signs the player in with a social account.
    static void FacebookaAuthenticate(FBAuthOptions options, ErrorCallback errorCallback,
                                      ResponseCallback successCallback, ResponseCallback cacheCallback);

    /// Sets the user-creation hook.
    static void SetNewUserCreatedServerCallback(ResponseCallback callback);

private:
    static inline ResponseCallback s_newUserCreatedServerCallback;
};

} // namespace NuServer
