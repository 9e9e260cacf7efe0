/*
 * Tracks the position in one location's ad list and answers whether its rules allow an ad. The
 * position, list hash, day and counters are saved under the location's name, while the session's
 * ad count and the boot decision last only for the run. Init settles the position, picks the
 * current ad and requests its video. After that, BumpIndex moves the position but leaves the
 * current ad alone until UpdateAd is called.
 */
#include "crosspromotion/CrossPromotionLocation.h"

#include "core/facade/Nuvora.h"
#include "core/save/Buckets.h"
#include "core/utils/EmbededCoreConfig.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/encoding/Encryption.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"

namespace NuCrossPromotion::CrossPromotion {

using namespace NuCore::Utils;
using NuServer::CrossPromotionLocationExtension::GetParam;
using Bucket = NuCore::SaveData::BucketCrossPromotion;

namespace {

int LocalDayOfYear() {
    using namespace std::chrono;
    const sys_days today = floor<days>(TimeUtils::GetLocalDateTime());
    // The added 1 makes 1 January day 1; 1 February is 31 days later and gives 32.
    return static_cast<int>((today - sys_days(year_month_day(today).year() / January / 1)).count()) + 1;
}

} // namespace

CrossPromotionLocation::CrossPromotionLocation(std::string name,
                                               std::shared_ptr<NuServer::CrossPromotionLocationInfo> locationInfo,
                                               std::vector<Ad> ads, CrossPromotionCache& cache)
    : m_name(std::move(name)), m_locationInfo(std::move(locationInfo)), m_ads(std::move(ads)), m_cache(cache) {}

void CrossPromotionLocation::Init() {
    m_index = std::max(Nuvora::GetInt(Bucket::PROMOTION_INDEX, 0, m_name), 0);
    TryWrapIndexInLimits();
    SaveIndex();
    CheckExpiracy();
    // Tested after CheckExpiracy, which may have moved the position back to 0. A position past the
    // end stays there when the list does not loop, and then no ad is picked.
    if (!IsIndexInLimits())
        return;
    // A repeated Init keeps the ad already on show.
    if (!m_currentAd)
        UpdateAd();
    m_cache.CacheVideo(m_currentAd->videoUrl);
}

// One wrongly typed setting makes every parameter read as its default, here and in GetIntParam.
bool CrossPromotionLocation::GetBoolParam(const char* key) const {
    return HasSoundSettings() && GetParam(*m_locationInfo, key, false);
}

int CrossPromotionLocation::GetIntParam(const char* key) const {
    return HasSoundSettings() ? GetParam(*m_locationInfo, key, 0) : 0;
}

float CrossPromotionLocation::GetDelayBeforeClose() const {
    return static_cast<float>(TimeUtils::MillisecondsToSeconds(GetIntParam(EXTRAPARAM_DELAYBEFORECLOSE)));
}

std::optional<std::filesystem::path> CrossPromotionLocation::GetVideoPath() const {
    return m_currentAd ? m_cache.GetCachedVideo(m_currentAd->videoUrl) : std::nullopt;
}

std::string CrossPromotionLocation::GetImage() const {
    if (!m_currentAd || m_currentAd->backupImageUrl.empty())
        return {};
    return EmbededCoreConfig::CLOUDFRONT_URL() + m_currentAd->backupImageUrl;
}

void CrossPromotionLocation::UpdateAd() {
    if (IsIndexInLimits())
        m_currentAd = m_ads[m_index];
}

int CrossPromotionLocation::BumpIndex() {
    // Adding in 64 bits keeps the largest int from overflowing. With three ads, position 2 becomes
    // 3, which wraps to 0 if the list loops; otherwise 3 is saved and CanShow refuses.
    m_index = Math::Saturate(m_index + int64_t{1});
    TryWrapIndexInLimits();
    SaveIndex();
    return m_index;
}

void CrossPromotionLocation::CacheNext() {
    // With three ads, position 1 fetches ad 2, while position 2 fetches ad 0 if looping and
    // nothing otherwise. In an empty list a looping 0 fails the range check below.
    const int next = m_index >= AdsCount() - 1 ? (GetBoolParam(EXTRAPARAM_LOOPLIST) ? 0 : -1) : m_index + 1;
    if (next >= 0 && next < AdsCount())
        m_cache.CacheVideo(m_ads[next]->videoUrl);
}

bool CrossPromotionLocation::CanShow_TimeBefore() const {
    return static_cast<float>(Time::RealNow()) * 1000.0f > static_cast<float>(GetIntParam(EXTRAPARAM_TIMEBEFORE));
}

bool CrossPromotionLocation::CanShow_BootsBetween() {
    // With bootsBeforeFirst at 2, the first two runs store 1 and 2 and refuse; the third finds 2,
    // allows the ad and stores 0. From then on bootsBetween applies.
    if (!m_canShowThisBoot) {
        const int boots = Nuvora::GetInt(Bucket::CROSSPROMO_BOOT_COUNTER, 0, m_name);
        const bool hasShown = Nuvora::GetBool(Bucket::CROSSPROMO_BOOT_FIRST, false, m_name);
        const bool due = boots >= GetIntParam(hasShown ? EXTRAPARAM_BOOTSBETWEEN : EXTRAPARAM_BOOTSBEFOREFIRST);
        if (due)
            Nuvora::SetBool(Bucket::CROSSPROMO_BOOT_FIRST, true, m_name);
        Nuvora::SetInt(Bucket::CROSSPROMO_BOOT_COUNTER, due ? 0 : boots + 1, m_name);
        // Wrongly typed settings read as 0 and would make any boot due, so they are ruled out
        // here.
        m_canShowThisBoot = due && HasSoundSettings();
    }
    return *m_canShowThisBoot;
}

bool CrossPromotionLocation::CanShow_AdsBetween() {
    const int ads = Nuvora::GetInt(Bucket::CROSSPROMO_ADD_COUNTER, 0, m_name);
    // After the first yes, both limits must be met. With adsBetween at 3 and a session minimum of
    // 1, a saved count of 3 is refused in a new run until one more ad is counted. A yes clears the
    // saved count but not the session's.
    const bool due = Nuvora::GetBool(Bucket::CROSSPROMO_ADD_FIRST, false, m_name)
                         ? ads >= GetIntParam(EXTRAPARAM_ADSBETWEEN) &&
                               m_adsThisSession >= GetIntParam(EXTRAPARAM_MINIMUNADSBEFOREPERSESSION)
                         : ads >= GetIntParam(EXTRAPARAM_ADSBEFOREFIRST);
    if (due) {
        Nuvora::SetBool(Bucket::CROSSPROMO_ADD_FIRST, true, m_name);
        Nuvora::SetInt(Bucket::CROSSPROMO_ADD_COUNTER, 0, m_name);
    }
    return due;
}

void CrossPromotionLocation::IncreaseAdsBetweenCounter() {
    Nuvora::IncrementAndSetInt(Bucket::CROSSPROMO_ADD_COUNTER, m_name);
    IncreaseAdsThisSession();
}

// A missing setting is acceptable and takes its default; only a present value of another kind
// fails the check.
bool CrossPromotionLocation::HasSoundSettings() const {
    const auto isAbsentOr = [this](const char* key, Json::Kind kind) {
        const Json& value = m_locationInfo->customSettings.Get(key);
        return value.IsNull() || value.GetKind() == kind;
    };
    for (const char* key : {EXTRAPARAM_TIMEBEFORE, EXTRAPARAM_BOOTSBEFOREFIRST, EXTRAPARAM_BOOTSBETWEEN,
                            EXTRAPARAM_ADSBEFOREFIRST, EXTRAPARAM_ADSBETWEEN, EXTRAPARAM_MINIMUNADSBEFOREPERSESSION,
                            EXTRAPARAM_COOLDOWN, EXTRAPARAM_DELAYBEFORECLOSE})
        if (!isAbsentOr(key, Json::Kind::Int))
            return false;
    return isAbsentOr(EXTRAPARAM_LOOPLIST, Json::Kind::Bool);
}

void CrossPromotionLocation::TryWrapIndexInLimits() {
    if (m_index >= AdsCount() && GetBoolParam(EXTRAPARAM_LOOPLIST))
        m_index = 0;
}

void CrossPromotionLocation::SaveIndex() const {
    Nuvora::SetInt(Bucket::PROMOTION_INDEX, m_index, m_name);
}

void CrossPromotionLocation::CheckExpiracy() {
    JsonList ads;
    // The fields and their order decide the hash, so changing either here restarts saved positions
    // once. Loop count and timer are not part of it, and a change in them keeps the position.
    for (const Ad& ad : m_ads)
        ads.emplace_back(JsonList{ad->objectID, ad->name, ad->videoUrl, ad->backupImageUrl, ad->actionUrl, ad->status});
    const std::string hash = Encryption::CalculateMD5Hash(Json(std::move(ads)).Dump());
    if (Nuvora::GetString(Bucket::PROMOTION_HASH, "", m_name) != hash || (m_locationInfo->dailyReset && IsNewDay())) {
        Nuvora::SetString(Bucket::PROMOTION_HASH, hash, m_name);
        m_index = 0;
        SaveIndex();
    }
}

// Asking also stores today, so a second call on the same day answers no. The first call has
// nothing to compare with and answers no as well.
bool CrossPromotionLocation::IsNewDay() const {
    const int today = LocalDayOfYear();
    const int stored = Nuvora::GetInt(Bucket::PROMOTION_DAY, -1, m_name);
    Nuvora::SetInt(Bucket::PROMOTION_DAY, today, m_name);
    return stored != -1 && stored != today;
}

} // namespace NuCrossPromotion::CrossPromotion
