/*
 * Creates players, and reads and changes the caller's own record. GetPlayer and UpdatePlayer both
 * pass through OwnPlayer, which refuses other players' ids, and through WithConsent, which adds
 * the consent record as a helper object. CreatePlayer needs no caller: it draws a random id and
 * has the site issue the key.
 */
#include "../Security.h"
#include "Routes.h"

namespace Backend {
namespace {

constexpr const char* PLAYER_TYPE = "player";
constexpr int PLAYER_ID_BYTES = 12;

Document OwnPlayer(const Call& call) {
    // Refused before any lookup, so the answer is the same whether or not the other player exists.
    if (call.object != call.playerId)
        throw Refusal(403, "Not your player");
    return call.site.Records().Find(PLAYER_TYPE, call.playerId).value();
}

Document WithConsent(const Call& call, const Document& player) {
    const Document consent = ConsentRecordOf(call);
    Document answer = OneHit(player);
    answer["helper_objects"][consent.at("object_id").get<std::string>()] = consent;
    return answer;
}

// A key that is absent keeps its old value, while one sent as null overwrites it with null. Keys
// outside the list are ignored.
void CopyPresent(const Document& from, Document& to, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (from.contains(key))
            to[key] = from[key];
}

} // namespace

Document CreatePlayer(const Call& call) {
    const std::string id = RandomToken(PLAYER_ID_BYTES);
    Document player = {{"object_id", id},
                       {"object_type", PLAYER_TYPE},
                       {"status", "active"},
                       {"player_type", "guest_player"},
                       {"record_analytics", true}};
    CopyPresent(call.payload, player, {"install_id", "locale", "vendor_id", "client_ab_groups"});

    Document answer = OneHit(call.site.Records().Save(PLAYER_TYPE, id, player));
    // Added to the answer and not to the saved player, so later reads of the record do not return
    // it.
    answer["creation_key"] = call.site.IssueCreationKey(id);
    return answer;
}

Document GetPlayer(const Call& call) {
    return WithConsent(call, OwnPlayer(call));
}

Document UpdatePlayer(const Call& call) {
    Document player = OwnPlayer(call);
    CopyPresent(call.args, player,
                {"country", "name", "push_notification_token", "advertising_id", "vendor_id", "adjust_id"});
    // Pushing to a missing field makes it an array, so the first acquisition starts the list and
    // later ones extend it.
    if (call.args.contains("acquisition"))
        player["acquisition"].push_back(call.args["acquisition"]);
    return WithConsent(call, call.site.Records().Save(PLAYER_TYPE, call.playerId, player));
}

} // namespace Backend
