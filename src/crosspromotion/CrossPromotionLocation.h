#pragma once

#include "crosspromotion/CrossPromotionCache.h"
#include "server/records/CrossPromotionRecords.h"

namespace NuCrossPromotion::CrossPromotion {

/// One place where house ads appear: its ads in order, the saved position among them, and its show rules.
/// A location with a wrongly typed setting shows nothing.
class CrossPromotionLocation : public Tracked {
public:
    using Ad = std::shared_ptr<NuServer::CrossPromotionAd>;

    static constexpr const char* EXTRAPARAM_TIMEBEFORE = "timeBefore";
    static constexpr const char* EXTRAPARAM_BOOTSBEFOREFIRST = "bootsBeforeFirst";
    static constexpr const char* EXTRAPARAM_BOOTSBETWEEN = "bootsBetween";
    static constexpr const char* EXTRAPARAM_ADSBEFOREFIRST = "adsBeforeFirst";
    static constexpr const char* EXTRAPARAM_ADSBETWEEN = "adsBetween";
    static constexpr const char* EXTRAPARAM_MINIMUNADSBEFOREPERSESSION = "minimumAdsBeforePerSession";
    static constexpr const char* EXTRAPARAM_COOLDOWN = "coolDown";
    static constexpr const char* EXTRAPARAM_DELAYBEFORECLOSE = "delayBeforeClose";
    static constexpr const char* EXTRAPARAM_LOOPLIST = "loopList";

    CrossPromotionLocation(std::string name, std::shared_ptr<NuServer::CrossPromotionLocationInfo> locationInfo,
                           std::vector<Ad> ads, CrossPromotionCache& cache);

    /// Loads the position, starts it over when the list or the day has changed, and fetches the current video.
    void Init();
    void AddAd(Ad ad) { m_ads.push_back(std::move(ad)); }
    void ClearAds() { m_ads.clear(); }

    int AdsCount() const { return static_cast<int>(m_ads.size()); }
    bool ShowAds() const { return m_locationInfo->showAds; }
    const std::string& Name() const { return m_name; }
    int Index() const { return m_index; }
    bool Muted() const { return m_locationInfo->mute; }
    bool GetBoolParam(const char* key) const;
    int GetIntParam(const char* key) const;
    /// Seconds until a pop-up may be closed.
    float GetDelayBeforeClose() const;

    /// The ad on show; null until there has been one. Without one, the readers below give nothing.
    const Ad& GetAd() const { return m_currentAd; }
    bool IsEmptyAd() const { return m_currentAd && m_currentAd->status == "empty"; }
    int GetLoopCount() const { return m_currentAd ? m_currentAd->loopCount : 0; }
    int64_t GetTimer() const { return m_currentAd ? m_currentAd->timer : 0; }
    std::string GetActionUrl() const { return m_currentAd ? m_currentAd->actionUrl : ""; }
    /// Its video's file, once that is cached.
    std::optional<std::filesystem::path> GetVideoPath() const;
    /// Its picture's address, or an empty text.
    std::string GetImage() const;

    bool IsIndexInLimits() const { return m_index >= 0 && m_index < AdsCount(); }
    /// Makes the ad at the position the current one.
    void UpdateAd();
    /// Moves on by one and saves the position, which it returns.
    int BumpIndex();
    /// Fetches the video of the ad after the position.
    void CacheNext();

    bool CanShow() const { return ShowAds() && IsIndexInLimits() && HasSoundSettings(); }
    bool CanShow_TimeBefore() const;
    /// The first call of a run counts the boot and decides for the whole run.
    bool CanShow_BootsBetween();
    /// Whether enough other ads have been counted. A yes starts the count again.
    bool CanShow_AdsBetween();
    void IncreaseAdsBetweenCounter();
    void IncreaseAdsThisSession() { ++m_adsThisSession; }
    int GetAdsThisSession() const { return m_adsThisSession; }

private:
    bool HasSoundSettings() const;
    void TryWrapIndexInLimits();
    void SaveIndex() const;
    void CheckExpiracy();
    bool IsNewDay() const;

    std::string m_name;
    std::shared_ptr<NuServer::CrossPromotionLocationInfo> m_locationInfo;
    std::vector<Ad> m_ads;
    CrossPromotionCache& m_cache;
    Ad m_currentAd;
    int m_index = 0;
    std::optional<bool> m_canShowThisBoot;
    int m_adsThisSession = 0;
};

} // namespace NuCrossPromotion::CrossPromotion
