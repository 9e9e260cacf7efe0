/*
 * Builds the key tables of the two house-ad records, pairing back-end keys with the fields they
 * fill. Both tables start with the document's own rows, so identity and times are parsed as part
 * of the same pass. No row is marked uploadable, so the upload form of either record is an empty
 * table.
 */
#include "server/records/CrossPromotionRecords.h"

namespace NuServer {

void CrossPromotionAd::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add({
        {"location_id", "locationId", &CrossPromotionAd::locationId},
        {"name", &CrossPromotionAd::name},
        {"ad_index", "adIndex", &CrossPromotionAd::adIndex},
        {"video_url", "videoUrl", &CrossPromotionAd::videoUrl},
        {"loop_count", "loopCount", &CrossPromotionAd::loopCount},
        {"status", &CrossPromotionAd::status},
        {"actioned_url", "actionUrl", &CrossPromotionAd::actionUrl},
        {"backup_image_url", "backupImageUrl", &CrossPromotionAd::backupImageUrl},
        {"timer_ms", "timer", &CrossPromotionAd::timer},
    });
}

void CrossPromotionLocationInfo::AddMappings(ServerObjectMappings& keys) const {
    ServerObjectDocument::AddMappings(keys);
    // A `custom_settings` value that is no table is ignored, while an empty table replaces the old
    // settings.
    keys.Add({
        {"name", &CrossPromotionLocationInfo::name},
        {"mute", &CrossPromotionLocationInfo::mute},
        {"show_ads", "showAds", &CrossPromotionLocationInfo::showAds},
        {"daily_reset", "dailyReset", &CrossPromotionLocationInfo::dailyReset},
        {"custom_settings", "customSettings", &CrossPromotionLocationInfo::customSettings},
    });
}

} // namespace NuServer
