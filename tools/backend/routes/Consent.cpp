/*
 * Keeps one consent record for each player and merges uploaded decisions into it by consent id.
 * UpdateConsent starts from ConsentRecordOf, which creates an empty record when there is none, and
 * saves once after the whole list is merged, so a malformed entry throws before any decision is
 * stored.
 */
#include "Routes.h"

#include <algorithm>

namespace Backend {

namespace {

constexpr const char* CONSENT_TYPE = "gdpr_consent_record";

} // namespace

Document ConsentRecordOf(const Call& call) {
    if (auto record = call.site.Records().Find(CONSENT_TYPE, call.playerId))
        return *record;
    return call.site.Records().Save(
        CONSENT_TYPE, call.playerId,
        {{"object_id", "consent_" + call.playerId}, {"object_type", CONSENT_TYPE}, {"consents", Document::array()}});
}

Document UpdateConsent(const Call& call) {
    Document record = ConsentRecordOf(call);
    Document& consents = record["consents"];
    for (const Document& sent : call.args.at("consent_list")) {
        // Copying named fields by type drops whatever else the client sent and throws on a missing
        // or mistyped one.
        const Document decision = {{"consent_id", sent.at("consent_id").get<std::string>()},
                                   {"status", sent.at("status").get<std::string>()},
                                   {"device_time", sent.at("device_time").get<int64_t>()}};
        // With device time 200 held, a decision from 100 is dropped, while one from 200 or 300
        // replaces it.
        const auto held = std::find_if(consents.begin(), consents.end(), [&](const Document& each) {
            return each.at("consent_id") == decision.at("consent_id");
        });
        // Uploads can arrive out of order, after a retry.
        if (held == consents.end())
            consents.push_back(decision);
        else if (held->at("device_time") <= decision.at("device_time"))
            *held = decision;
    }
    return OneHit(call.site.Records().Save(CONSENT_TYPE, call.playerId, record));
}

} // namespace Backend
