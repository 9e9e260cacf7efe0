#pragma once

#include "server/records/ServerObjectDocument.h"

namespace NuServer {

/// The player as the back end knows them.
struct Player : ServerObjectDocument {
    /// How the player came to the game.
    struct Acquisition : ServerObjectBase {
        std::string status;
        std::string source;
        std::string sourceHash;
        std::string campaign;
        std::string campaignHash;

        void AddMappings(ServerObjectMappings& keys) const override;
    };

    static constexpr const char* NUVORA_PLAYER = "nuvora_player";
    static constexpr const char* REGULAR_PLAYER = "regular_player";
    static constexpr const char* GUEST_PLAYER = "guest_player";
    static constexpr const char* GHOST_PLAYER = "ghost_player";

    std::string country;
    std::string pushNotificationToken;
    std::string status;
    int64_t lastActive = 0;
    std::string playerType; ///< One of the four constants.
    std::vector<std::shared_ptr<Acquisition>> acquisition;
    bool recordAnalytics = false;
    std::string advertisingID; ///< The upper-case hexadecimal MD5 of the advertising id.
    std::string vendorID;
    bool pristinePlayer = false;
    std::string facebookBusinessToken;
    std::string adjustID;

    void AddMappings(ServerObjectMappings& keys) const override;
};

} // namespace NuServer
