/*
 * Ties the back end's keys to the fields of the player and of its acquisition records, each type
 * listing its own. `PlayerHandler` depends on the entries for the push token and the advertising
 * id: it compares the loaded values with the device's and uploads only what differs.
 */
#include "server/player/Player.h"

namespace NuServer {

void Player::Acquisition::AddMappings(ServerObjectMappings& keys) const {
    keys.Add({
        {"status", &Acquisition::status},
        {"source", &Acquisition::source},
        {"source_hash", "sourceHash", &Acquisition::sourceHash},
        {"campaign", &Acquisition::campaign},
        {"campaign_hash", "campaignHash", &Acquisition::campaignHash},
    });
}

void Player::AddMappings(ServerObjectMappings& keys) const {
    // Brings in the base document's entries, which this override would otherwise drop.
    ServerObjectDocument::AddMappings(keys);
    // `PlayersRequest::UpdateOptions` uploads several of these fields, such as
    // `push_notification_token` and `advertising_id`, under the same keys, so a renamed key has to
    // change in both places.
    keys.Add({
        {"country", &Player::country},
        {"push_notification_token", "pushNotificationToken", &Player::pushNotificationToken},
        {"status", &Player::status},
        {"last_active", "lastActive", &Player::lastActive},
        {"player_type", "playerType", &Player::playerType},
        {"acquisition", &Player::acquisition},
        {"record_analytics", "recordAnalytics", &Player::recordAnalytics},
        {"advertising_id", "advertisingID", &Player::advertisingID},
        {"vendor_id", "vendorID", &Player::vendorID},
        {"pristine_player", "pristinePlayer", &Player::pristinePlayer},
        {"facebook_business_token", "facebookBusinessToken", &Player::facebookBusinessToken},
        {"adjust_id", "adjustID", &Player::adjustID},
    });
}

} // namespace NuServer
