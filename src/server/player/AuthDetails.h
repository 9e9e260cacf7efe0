#pragma once

#include <string>

namespace NuServer {

class ResponseObjectHandler;

/// The device's identity with the back end. The preferences keep each field under its own name.
struct AuthDetails {
    std::string authCreationKey; ///< Signs every request. A secret: never log or show it.
    std::string authPlayerId;    ///< Empty until the back end has created the player.
    std::string authInstallId;
    std::string authGameEditionId;
    std::string authGameEditionVersion; ///< The app version that last saved the identity.
    std::string facebookAccessToken;
    std::string authResourceVariant; ///< Read, never written.
    bool freezeRequests = false;

    void LoadFromPlayerPreferences();
    /// Stores the fields and writes the preferences to disk.
    void SaveToPlayerPreferences() const;
    /// Makes an install id from the seed and the time.
    void initAuthInstallId(int seed);
    /// Takes and saves the player id and creation key of the answer that created the player.
    void SaveAuth(const ResponseObjectHandler& handler);
    /// Deletes all preferences, those of every other module too.
    void Logout();
};

} // namespace NuServer
