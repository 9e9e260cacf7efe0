#include "market/offers/OfferHistory.h"

#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"
#include "core/stats/UseStatsManager.h"
#include "platform/math/Math.h"

namespace NuMarket::OfferHistory {

using NuCore::Utils::TimeUtils;
using NuServer::ProductSpecialOffer;
using Keys = NuCore::SaveData::BucketSpecialOffer;

namespace {

int64_t TimeSince(const char* key, const std::string& subKey) {
    return Math::SaturatingSubtract(TimeUtils::GetEpochTimeMills(), Darivezu::Core()->GetLong(key, 0, subKey));
}

int64_t SavedCount(const char* key, const ProductSpecialOffer& offer) {
    return Darivezu::Core()->GetInt(key, 0, offer.objectID);
}

} // namespace

void RecordShowing(const ProductSpecialOffer& offer) {
    const auto core = Darivezu::Core();
    const auto& stats = *core->GetUseStats();
    const int64_t now = TimeUtils::GetEpochTimeMills();
    const std::string& id = offer.objectID;
    core->SetLong(Keys::LAST_OFFER_TIME, now);
    core->SetInt(Keys::REPEAT_SHOWN_COUNT, Math::Saturate(SavedCount(Keys::REPEAT_SHOWN_COUNT, offer) + 1), id);
    core->SetLong(Keys::REPEAT_COOLDOWN_LAST_SHOWN_TIME, now, id);
    core->SetInt(Keys::REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN, stats.GetNumberOfBoots(), id);
    core->SetInt(Keys::REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN, stats.GetNumberOfSessions(), id);
}

bool MayShowAgain(const ProductSpecialOffer& offer) {
    const int64_t shown = SavedCount(Keys::REPEAT_SHOWN_COUNT, offer);
    if (offer.repeatCount != ProductSpecialOffer::UNLIMITED_REPEATS && shown > offer.repeatCount)
        return false;
    if (shown == 0)
        return true;
    const auto& stats = *Darivezu::Core()->GetUseStats();
    const int64_t boots = stats.GetNumberOfBoots() - SavedCount(Keys::REPEAT_COOLDOWN_BOOTS_AT_LAST_SHOWN, offer);
    const int64_t sessions =
        stats.GetNumberOfSessions() - SavedCount(Keys::REPEAT_COOLDOWN_SESSIONS_AT_LAST_SHOWN, offer);
    return TimeSince(Keys::REPEAT_COOLDOWN_LAST_SHOWN_TIME, offer.objectID) >= offer.cooldownTimer &&
           boots >= offer.cooldownBoots && sessions >= offer.cooldownSessions;
}

int64_t TimeSinceLastOffer() {
    return TimeSince(Keys::LAST_OFFER_TIME, "");
}

} // namespace NuMarket::OfferHistory
