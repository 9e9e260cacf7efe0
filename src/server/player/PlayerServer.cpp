/*
 * Turns calls about the player into `PlayersRequest` calls, and their answers into calls on the
 * delegate. A creation has its own pair of callbacks, while fetches and updates share theirs, so
 * the delegate receives the player of either through `HandlePlayer`. The updates of a single text
 * field all pass through `Update`, which is told the field by a member pointer.
 */
#include "server/player/PlayerServer.h"

#include "core/facade/CoreAccess.h"
#include "platform/sdk/CrashReporter.h"
#include "server/cache/ResponseObjectHandler.h"
#include "server/records/WireValues.h"

namespace NuServer {
namespace {

// `CreateUser` has already found a player in this same answer, which is why the delegate can count
// on one.
void NewPlayerSuccess(PlayerServer::IDelegate& delegate, const Response& handler) {
    delegate.PlayerCreated(PlayersRequest::CreatedPlayer(*handler));
}

void NewPlayerError(PlayerServer::IDelegate& delegate, const JsonTable& error) {
    // An error may come without a code: the one `CreateUser` makes for an answer without a player
    // has only a status, and is logged with code -2.
    const Json &code = error.Get("code"), &status = error.Get("status");
    CrashReporter::Log("NewPlayerError code: " + (code.IsNull() ? "-2" : Wire::TextForm(code)) +
                       ", status: " + (status.IsNull() ? "none" : Wire::TextForm(status)));
    CrashReporter::ReportNonFatal("NewPlayerError");
    delegate.Error();
}

// The player may be null here. The whole answer goes along because the delegate also reads helper
// objects from it, such as the consent record.
void PlayerSuccess(PlayerServer::IDelegate& delegate, const Response& handler) {
    delegate.HandlePlayer(handler->GetHitFromIndex<Player>(0), handler);
}

} // namespace

void PlayerServer::CreatePlayer(Server& server, const JsonTable& clientABGroups) {
    PlayersRequest::CreateUser(server, Darivezu::Core()->DeviceGetLanguageCode(), Forward(m_delegate, NewPlayerError),
                               Forward(m_delegate, NewPlayerSuccess), nullptr, clientABGroups);
}

void PlayerServer::GetPlayer(Server& server, const std::string& authPlayerID) {
    PlayersRequest::UsersOptions options;
    // The id is sent twice, in this list and as the object of the address.
    options.playerIDs = {authPlayerID};
    PlayersRequest::GetUsers(server, authPlayerID, options, Forward(m_delegate, &IDelegate::Error),
                             Forward(m_delegate, PlayerSuccess), nullptr);
}

void PlayerServer::Update(const std::string& authPlayerID, std::string PlayersRequest::UpdateOptions::*field,
                          const std::string& value) {
    // All other fields stay empty, and `UpdateArgs` leaves empty ones out, so just this field is
    // uploaded. For the same reason an empty `value` sends no field at all and cannot clear one.
    PlayersRequest::UpdateOptions options;
    options.*field = value;
    PlayersRequest::UpdateUser(authPlayerID, options, Forward(m_delegate, &IDelegate::Error),
                               Forward(m_delegate, PlayerSuccess), nullptr);
}

void PlayerServer::UpdatePlayerAdvertisingID(const std::string& authPlayerID, const std::string& advertisingID) {
    Update(authPlayerID, &PlayersRequest::UpdateOptions::advertisingID, advertisingID);
}

void PlayerServer::UpdatePlayerNotificationToken(const std::string& authPlayerID, const std::string& token) {
    Update(authPlayerID, &PlayersRequest::UpdateOptions::notificationToken, token);
}

void PlayerServer::UpdatePlayer(const std::string& authPlayerID, const std::string& countryCode) {
    Update(authPlayerID, &PlayersRequest::UpdateOptions::countryCode, countryCode);
}

void PlayerServer::UpdatePlayerVendorID(const std::string& authPlayerID, const std::string& vendorID) {
    Update(authPlayerID, &PlayersRequest::UpdateOptions::vendorID, vendorID);
}

void PlayerServer::UpdateAcquisition(const std::string& playerID, std::shared_ptr<Player::Acquisition> acquisition) {
    PlayersRequest::UpdatePlayerAcquisitionDataOptions options;
    options.playerID = playerID;
    options.acquisition = std::move(acquisition);
    // With no callbacks, neither success nor failure reaches the delegate.
    PlayersRequest::UpdatePlayerAcquisitionData(options, nullptr, nullptr);
}

} // namespace NuServer
