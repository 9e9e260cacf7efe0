#pragma once

#include "ads/AdPartners.h"
#include "crosspromotion/CrossPromotionTypes.h"
#include "platform/content/Template.h"

namespace NuCrossPromotion::UI {
class CrossPromotionAmbient;
}

namespace NuCrossPromotion::CrossPromotion {

class CrossPromotionLocation;
class CrossPromotionManager;

/// Decides where and when a house ad is shown, and puts its view on the screen.
class CrossPromotionDisplay : public NuAds::Ads::IHouseAds {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual Template GetPrefabCrossPromotionAmbient() const = 0;
        virtual Template GetPrefabCrossPromotionInterstitial() const = 0;
        virtual Template GetPrefabCrossPromotionBanner() const = 0;
        /// An empty name stands for the standard location.
        virtual std::string GetCrossPromotionInterstitialLocation() const { return {}; }
        virtual std::string GetCrossPromotionBootInterstitialLocation() const { return {}; }
        virtual std::string GetCrossPromotionBannerLocation() const { return {}; }
    };

    void Initialise(Handle<IDelegate> hook, CrossPromotionManager& crossPromotionManager);

    /// Decided once a run, on the first call made online: so it needs an answer cached by an earlier run.
    bool TryShowBootPromotionInterstitial(Callback onFinish);
    /// Makes an ambient widget in the container.
    bool TryShowCrossPromotionAmbient(Handle<SceneObject> containerTransform);
    /// Drives a widget that is there already.
    bool TryShowCrossPromotionAmbient(UI::CrossPromotionAmbient& ambientBehaviour);

    bool CanShowCrossPromotionInterstitial() override;
    bool CanShowCrossPromotionBanner() override;
    bool IsCrossPromotionCoolingDown() const override;
    void OtherInsterstitialShown() override;
    bool ShowCrossPromotionInterstitial(Callback onFinish, const std::string& analyticsLocation) override;
    bool ShowCrossPromotionBanner(Callback callback, Callback failCallback) override;
    void BannerDestroy() override;

private:
    Handle<CrossPromotionLocation> Location(const std::string& name) const;
    bool HasInterstitialTemplate() const { return m_delegate && m_delegate->GetPrefabCrossPromotionInterstitial(); }

    Handle<IDelegate> m_delegate;
    Handle<CrossPromotionManager> m_crossPromotionManager;
    std::string m_crossPromotionInterstitialLocation = CrossPromotionTypes::INTERSTITIAL;
    std::string m_crossPromotionBootInterstitialLocation = CrossPromotionTypes::BOOT_INTERS;
    std::string m_crossPromotionBannerLocation = CrossPromotionTypes::BANNER;
    bool m_bootCrossPromoInterstititalRequested = false;
    Handle<SceneObject> m_crossPromotionBanner;
};

} // namespace NuCrossPromotion::CrossPromotion
