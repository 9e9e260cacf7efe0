#pragma once

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/AdSchemas.h"

namespace NuAds::Ads {

/// Sends an ad record with its interaction set: `Report(AdBannerSchema(name), &AdSchema::SetInteractionShown)`.
template <class Schema>
void Report(Schema schema, void (NuAnalytics::AdSchema::*setInteraction)()) {
    (schema.*setInteraction)();
    Darivezu::Analytics()->AddEvent(std::move(schema));
}

} // namespace NuAds::Ads
