/*
 * Gives ad events their record types: interactions with an ad, offers of reward ads, and
 * impressions described by the mediation service. The interaction and impression types are closed
 * records, logged as soon as they are added, so their setters have to run before that. The offer
 * count is an open record that can be read and updated until it is closed. All setters go through
 * SetDictValue, so the key decides which value type is accepted.
 */
#pragma once

#include "analytics/schemas/BaseSchema.h"

namespace NuAnalytics {

/// Something that happened to an ad. Say what with one of the `SetInteraction` operations.
class AdSchema : public ClosedSchema {
public:
    // The SetInteraction operations share one key, so a record holds a single interaction and the
    // last call wins: shown followed by clicked leaves "clicked".
    void SetInteractionClicked() { SetDictValue(Key::AppAdType, "clicked"); }
    void SetInteractionShown() { SetDictValue(Key::AppAdType, "shown"); }
    void SetInteractionClosed() { SetDictValue(Key::AppAdType, "closed"); }
    void SetInteractionSkipped() { SetDictValue(Key::AppAdType, "skipped"); }
    void SetInteractionFailed() { SetDictValue(Key::AppAdType, "failed"); }
    void SetInteractionRewarded() { SetDictValue(Key::AppAdType, "rewarded"); }
    void SetBidUSD(float bid) { SetDictValue(Key::AppAdBid, bid); }
    void SetAdProvider(const std::string& provider) { SetDictValue(Key::AppAdProvider, provider); }

protected:
    AdSchema(std::string eventName, const std::string& mediator);
};

class AdBannerSchema : public AdSchema {
public:
    explicit AdBannerSchema(const std::string& adMediator);
};

class AdInterstitialSchema : public AdSchema {
public:
    AdInterstitialSchema(const std::string& mediator, const std::string& location);
};

class AdRewardSchema : public AdSchema {
public:
    AdRewardSchema(const std::string& mediator, const std::string& location);
};

/// How often a reward ad was offered while the record was open.
class RewardAdOfferedSchema : public OpenSchema {
public:
    RewardAdOfferedSchema() : OpenSchema("ad_reward_offered") {}

    // Gives 0 until a count is set, so a caller can add to it without a check: from 2,
    // SetOfferedCount(OfferedCount() + 1) stores 3.
    int OfferedCount() const { return GetDictValue<int>(Key::AppAdValue); }
    void SetOfferedCount(int count) { SetDictValue(Key::AppAdValue, count); }

protected:
    // Turns joining off, so pieces split by a pause carry no join id. The empty key below also
    // makes SetAsNewInstance do nothing.
    bool RequiresJoinKey() const override { return false; }
    std::string GetUniqueKeyForJoin() const override { return {}; }
};

/// What the mediation service knows of one impression. Empty texts and absent numbers are left out of the record.
struct AdImpression {
    std::string appVersion;
    std::string adUnitID;
    std::string adUnitName;
    std::string adUnitFormat;
    std::string impressionID;
    std::string currency;
    // Optional, so that a revenue of 0 can be told from an unknown one.
    std::optional<double> publisherRevenue;
    std::string adGroupID;
    std::string adGroupName;
    std::string adGroupType;
    std::optional<int> adGroupPriority;
    std::string country;
    std::string precision;
    std::string networkName;
    std::string networkPlacementID;
    std::string rawJson;
};

class AdImpressionSchema : public ClosedSchema {
protected:
    // Protected, so impressions are made through the types below, which differ in their event name
    // alone.
    AdImpressionSchema(std::string eventName, const AdImpression& impression);
};

class AdImpressionStandardSchema : public AdImpressionSchema {
public:
    explicit AdImpressionStandardSchema(const AdImpression& ad) : AdImpressionSchema("ad_impression", ad) {}
};

class AdImpressionEarlySchema : public AdImpressionSchema {
public:
    explicit AdImpressionEarlySchema(const AdImpression& ad) : AdImpressionSchema("ad_impression_early", ad) {}
};

class AdImpressionErrorSchema : public AdImpressionSchema {
public:
    explicit AdImpressionErrorSchema(const AdImpression& ad) : AdImpressionSchema("ad_impression_error", ad) {}
};

class AdImpressionLoadedSchema : public AdImpressionSchema {
public:
    explicit AdImpressionLoadedSchema(const AdImpression& ad) : AdImpressionSchema("ad_impression_loaded", ad) {}
};

} // namespace NuAnalytics
