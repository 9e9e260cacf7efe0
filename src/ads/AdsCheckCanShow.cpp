/*
 * Decides whether an interstitial may show now, from the time since launch and the times of
 * earlier ads. Ad events stamp those times through the Update methods, and the CanShow questions
 * only read them. The stamps are static, so all instances share them.
 */
#include "ads/AdsCheckCanShow.h"

#include "ads/AdEvents.h"
#include "ads/CurrentAdSettings.h"
#include "core/facade/CoreAccess.h"
#include "core/stats/UseStatsManager.h"
#include "core/utils/TimeUtils.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"
#include "settings/blocks/ServiceSettings.h"

namespace NuAds::Ads {

using NuCore::Utils::TimeUtils;

namespace {

// The limit itself still counts as waiting: with a cool-down of 30000, a gap of 30000 is not over
// and 30001 is. A stamp of 0 lies at the epoch, which makes any ordinary cool-down over.
bool IsOver(int64_t coolDown, int64_t since) {
    return TimeUtils::GetEpochTimeMills() - since > coolDown;
}

} // namespace

AdsCheckCanShow::AdsCheckCanShow() {
    AdEvents::RewardAdShown.Add(this, &AdsCheckCanShow::UpdateLastRewardAdTime);
    AdEvents::InterstitialAdShown.Add(this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
    // A house ad counts as an interstitial, so it starts the same global and per-location
    // cool-downs.
    AdEvents::CrossPromotionAdShown.Add(this, &AdsCheckCanShow::UpdateLastInterstialAdTime);
}

bool AdsCheckCanShow::CanShowAnyInterstitial() const {
    const auto settings = CurrentAdSettings();
    if (!settings)
        return false;
    const int64_t sinceLaunch = Math::ToInt64(static_cast<float>(Time::RealNow()) * 1000.0f);
    const bool firstBoot = Darivezu::Core()->GetUseStats()->GetNumberOfBoots() <= 1;
    // All conditions must hold. On a first boot both start delays apply, so the longer one
    // decides: with 30000 and 60000, nothing shows in the first minute.
    return sinceLaunch > settings->interstitialStartDelay &&
           (!firstBoot || sinceLaunch > settings->firstTimeInterstitialStartDelay) &&
           IsOver(settings->rewardAdInterstitialCooldown, m_timeSinceLastRewardAd) &&
           IsOver(GetInterstitialGlobalCoolDown(), m_timeSinceLastInterstitial);
}

bool AdsCheckCanShow::CanShowInterstitialAtLocation(const std::string& location) const {
    const auto settings = CurrentAdSettings();
    if (!settings || !CanShowAnyInterstitial())
        return false;
    // The first entry with this name decides, and later duplicates are not looked at. Null entries
    // are skipped.
    for (const auto& entry : settings->interstitialLocationSettings) {
        if (!entry || entry->location != location)
            continue;
        const auto last = m_timeSinceLastInterstitialAtLocation.find(location);
        // A location without a stamp has shown nothing since launch, so only canShow matters.
        return entry->canShow &&
               (last == m_timeSinceLastInterstitialAtLocation.end() || IsOver(entry->cooldown, last->second));
    }
    return false;
}

int64_t AdsCheckCanShow::GetInterstitialGlobalCoolDown() const {
    const auto settings = CurrentAdSettings();
    const int64_t coolDown = settings ? settings->interstitialGlobalCoolDown : 0;
    const auto gdpr = Darivezu::GameSettings()->GetGameSettings()->gdpr;
    // Only an explicit refusal changes the value: a player who has not answered, or a missing
    // consent manager, keeps the plain one. With a multiplier of 0.5, 60000 becomes 30000.
    if (gdpr->enabled && m_gdprManager && m_gdprManager->HasAnsweredGDPR() && !m_gdprManager->HasGivenConsent())
        return Math::ToInt64(static_cast<double>(coolDown) * gdpr->interstitialGlobalCoolDownNoConsentMultiplier);
    return coolDown;
}

void AdsCheckCanShow::UpdateLastInterstialAdTime(const std::string& location) {
    m_timeSinceLastInterstitial = TimeUtils::GetEpochTimeMills();
    m_timeSinceLastInterstitialAtLocation[location] = m_timeSinceLastInterstitial;
}

// The location is ignored: a rewarded ad holds back interstitials everywhere.
void AdsCheckCanShow::UpdateLastRewardAdTime(const std::string&) {
    m_timeSinceLastRewardAd = TimeUtils::GetEpochTimeMills();
}

} // namespace NuAds::Ads
