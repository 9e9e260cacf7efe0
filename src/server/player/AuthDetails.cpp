/*
 * Moves the device's identity between memory and the preferences. One table of keys and fields
 * drives both loading and saving, which keeps the two in step. The answer to a creation fills in
 * the player id and creation key, and everything is then saved together.
 */
#include "server/player/AuthDetails.h"

#include "core/utils/TimeUtils.h"
#include "core/utils/encoding/Crypto.h"
#include "platform/storage/Preferences.h"
#include "server/cache/ResponseObjectHandler.h"

namespace NuServer {
namespace {

// Devices already hold values under these keys, so renaming one loses its value at the next load.
constexpr std::pair<const char*, std::string AuthDetails::*> SAVED_TEXTS[] = {
    {"authCreationKey", &AuthDetails::authCreationKey},
    {"authPlayerId", &AuthDetails::authPlayerId},
    {"authInstallId", &AuthDetails::authInstallId},
    {"authGameEditionId", &AuthDetails::authGameEditionId},
    {"authGameEditionVersion", &AuthDetails::authGameEditionVersion},
    {"facebookAccessToken", &AuthDetails::facebookAccessToken},
};
// Stands outside the table because it is only loaded; a save leaves the stored value alone.
constexpr const char* RESOURCE_VARIANT_KEY = "authResourceVariant";
constexpr const char* FREEZE_KEY = "freezeRequests";

} // namespace

void AuthDetails::LoadFromPlayerPreferences() {
    for (const auto& [key, field] : SAVED_TEXTS)
        this->*field = Preferences::GetString(key);
    authResourceVariant = Preferences::GetString(RESOURCE_VARIANT_KEY);
    // Any stored number other than 1 loads as false.
    freezeRequests = Preferences::GetInt(FREEZE_KEY) == 1;
}

void AuthDetails::SaveToPlayerPreferences() const {
    for (const auto& [key, field] : SAVED_TEXTS)
        Preferences::SetString(key, this->*field);
    Preferences::SetInt(FREEZE_KEY, freezeRequests ? 1 : 0);
    Preferences::Save();
}

// Sets the field only; a later save stores it. The same seed within the same millisecond gives the
// same id.
void AuthDetails::initAuthInstallId(int seed) {
    using namespace NuCore::Utils;
    authInstallId = Crypto::GetHMAC(std::to_string(TimeUtils::GetEpochTimeMills()), std::to_string(seed));
}

void AuthDetails::SaveAuth(const ResponseObjectHandler& handler) {
    authPlayerId = handler.GetObjectId();
    authCreationKey = handler.GetCreationKey();
    authResourceVariant = Preferences::GetString(RESOURCE_VARIANT_KEY);
    SaveToPlayerPreferences();
}

// Empties the storage only: the fields of this object keep their values.
void AuthDetails::Logout() {
    Preferences::DeleteAll();
    Preferences::Save();
}

} // namespace NuServer
