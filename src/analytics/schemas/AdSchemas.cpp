/*
 * Fills the analytics schemas for ads in their constructors, so an object is complete as soon as
 * it exists. Banner, interstitial and reward share a base that records the mediator, and the
 * latter two add a location. The impression schema stands apart: it copies the fields of an
 * `AdImpression` one by one and takes its event name from the caller.
 */
#include "analytics/schemas/AdSchemas.h"

namespace NuAnalytics {

AdSchema::AdSchema(std::string eventName, const std::string& mediator) : ClosedSchema(std::move(eventName)) {
    SetDictValue(Key::AppAdContext, mediator);
}

AdBannerSchema::AdBannerSchema(const std::string& adMediator) : AdSchema("ad_banner", adMediator) {}

AdInterstitialSchema::AdInterstitialSchema(const std::string& mediator, const std::string& location)
    : AdSchema("ad_interstitial", mediator) {
    // The base constructor has already run, so the mediator is set before the location.
    SetDictValue(Key::AppAdLocation, location);
}

AdRewardSchema::AdRewardSchema(const std::string& mediator, const std::string& location)
    : AdSchema("ad_reward", mediator) {
    SetDictValue(Key::AppAdLocation, location);
}

// Derives from `ClosedSchema` directly, so unlike the other ad schemas it sets no `AppAdContext`.
AdImpressionSchema::AdImpressionSchema(std::string eventName, const AdImpression& impression)
    : ClosedSchema(std::move(eventName)) {
    SetOptionalText(Key::AppAdVersion, impression.appVersion);
    SetOptionalText(Key::AppAdUnitID, impression.adUnitID);
    SetOptionalText(Key::AppAdUnitName, impression.adUnitName);
    SetOptionalText(Key::AppAdUnitFormat, impression.adUnitFormat);
    SetOptionalText(Key::AppAdImpressionID, impression.impressionID);
    SetOptionalText(Key::AppAdCurrency, impression.currency);
    // Tests whether there is a value, not how large it is: a revenue of 0 is recorded, a missing
    // one leaves the key unset.
    if (impression.publisherRevenue)
        SetDictValue(Key::AppAdPublisherRevenue, *impression.publisherRevenue);
    SetOptionalText(Key::AppAdGroupID, impression.adGroupID);
    SetOptionalText(Key::AppAdGroupType, impression.adGroupType);
    SetOptionalText(Key::AppAdGroupName, impression.adGroupName);
    // As with the revenue, a priority of 0 is kept.
    if (impression.adGroupPriority)
        SetDictValue(Key::AppAdGroupPriority, *impression.adGroupPriority);
    SetOptionalText(Key::AppAdCountry, impression.country);
    SetOptionalText(Key::AppAdPrecision, impression.precision);
    SetOptionalText(Key::AppAdNetworkName, impression.networkName);
    SetOptionalText(Key::AppAdNetworkPlacementID, impression.networkPlacementID);
    SetOptionalText(Key::AppAdRawImpression, impression.rawJson);
}

} // namespace NuAnalytics
