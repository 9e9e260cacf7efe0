/*
 * Builds one answer from the cross-promotion asset: its locations become helper objects and their
 * ads become hits, listed in "order" as they come. Each is saved on the way for its dates. Ids
 * derive from the location's name and the ad's position, so moving an ad within its list gives it
 * another id.
 */
#include "Routes.h"

namespace Backend {

Document GetCrossPromotion(const Call& call) {
    constexpr const char* KIND = "cross_promotion";
    const Document content = call.site.Asset("Configs/CrossPromotion");
    Document answer = {
        {"hits", Document::object()}, {"order", Document::array()}, {"helper_objects", Document::object()}};
    for (const auto& entry : content.at("locations").items()) {
        const std::string locationId = "location_" + entry.key();
        Document location = {{"object_id", locationId},
                             {"object_type", "cross_promotion_location"},
                             {"name", entry.key()},
                             {"show_ads", true}};
        // Merged after the defaults, so the asset can override them, "show_ads" for instance.
        location.update(entry.value());
        answer["helper_objects"][locationId] = call.site.Records().Save(KIND, locationId, location);

        int index = 0;
        // A location without ads gets no hits. For one named "menu" the first ad is
        // "location_menu_ad_0".
        for (Document ad : content.at("ads").value(entry.key(), Document::array())) {
            const std::string id = locationId + "_ad_" + std::to_string(index);
            ad.update({{"object_id", id},
                       {"object_type", "cross_promotion_ad"},
                       {"location_id", locationId},
                       {"ad_index", index++},
                       {"actioned_url", content.at("links").value(ad.value("name", ""), "")}});
            // The asset gives a path relative to the media address, which ends with a slash. A
            // changed address changes the record and so its date.
            if (ad.contains("video_url"))
                ad["video_url"] = call.site.MediaUrl() + ad["video_url"].get<std::string>();
            answer["hits"][id] = call.site.Records().Save(KIND, id, ad);
            answer["order"].push_back(id);
        }
    }
    return answer;
}

} // namespace Backend
