/*
 * Checks whether a house ad may appear and builds its view from a template that the delegate
 * supplies. Each request finds its location by name through the manager, and the location keeps
 * the counters behind the rules. Initialise has to come first, as lookups go straight to the
 * manager. The interstitial and banner CanShow methods also change those counters, so asking is
 * not free of effects. The time of the last interstitial is saved, which lets the cool-down reach
 * across runs.
 */
#include "crosspromotion/CrossPromotionDisplay.h"

#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"
#include "core/utils/TimeUtils.h"
#include "crosspromotion/CrossPromotionManager.h"
#include "crosspromotion/views/CrossPromotionAmbient.h"
#include "crosspromotion/views/CrossPromotionBanner.h"
#include "crosspromotion/views/CrossPromotionInterstitialPopup.h"
#include "platform/math/Math.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Canvas.h"

namespace NuCrossPromotion::CrossPromotion {

using NuCore::Utils::TimeUtils;

namespace {

constexpr const char* LAST_SHOWN_KEY = NuCore::SaveData::BucketCrossPromotion::INTERSTITITAL_SHOWN_TIMESTAMP;

void Rename(std::string& location, std::string name) {
    if (!name.empty())
        location = std::move(name);
}

} // namespace

// Without a hook the location names stay as they are, and the methods that need a template refuse.
void CrossPromotionDisplay::Initialise(Handle<IDelegate> hook, CrossPromotionManager& crossPromotionManager) {
    m_delegate = hook;
    m_crossPromotionManager = crossPromotionManager;
    if (!hook)
        return;
    Rename(m_crossPromotionInterstitialLocation, hook->GetCrossPromotionInterstitialLocation());
    Rename(m_crossPromotionBootInterstitialLocation, hook->GetCrossPromotionBootInterstitialLocation());
    Rename(m_crossPromotionBannerLocation, hook->GetCrossPromotionBannerLocation());
}

bool CrossPromotionDisplay::TryShowBootPromotionInterstitial(Callback onFinish) {
    // The exchange stands last so that a call made offline or without a template does not use up
    // the run's single attempt.
    if (!HasInterstitialTemplate() || !Reachability::IsOnline() ||
        std::exchange(m_bootCrossPromoInterstititalRequested, true))
        return false;
    // The boot location supplies only the rule here; the ad itself comes from the interstitial
    // location.
    const auto boot = Location(m_crossPromotionBootInterstitialLocation);
    return boot && boot->CanShow_BootsBetween() && ShowCrossPromotionInterstitial(std::move(onFinish), "boot");
}

bool CrossPromotionDisplay::TryShowCrossPromotionAmbient(Handle<SceneObject> containerTransform) {
    // The rule is checked before the template is instantiated, so a refusal leaves the container
    // untouched. The other overload checks again, as it can be called directly.
    if (!m_delegate || !m_delegate->GetPrefabCrossPromotionAmbient() ||
        !m_crossPromotionManager->CanShowCrossPromotionAtLocation(CrossPromotionTypes::AMBIENT))
        return false;
    const auto widget = m_delegate->GetPrefabCrossPromotionAmbient().Instantiate(containerTransform);
    const auto ambient = widget->GetComponent<UI::CrossPromotionAmbient>();
    return ambient && TryShowCrossPromotionAmbient(*ambient);
}

bool CrossPromotionDisplay::TryShowCrossPromotionAmbient(UI::CrossPromotionAmbient& ambientBehaviour) {
    if (!m_crossPromotionManager->CanShowCrossPromotionAtLocation(CrossPromotionTypes::AMBIENT))
        return false;
    ambientBehaviour.Init(Location(CrossPromotionTypes::AMBIENT), "demo_loc", {});
    return true;
}

bool CrossPromotionDisplay::CanShowCrossPromotionInterstitial() {
    const auto location = Location(m_crossPromotionInterstitialLocation);
    // CanShow_AdsBetween has to come last: its yes resets the saved count, which would be lost if
    // a later condition then refused. For the same reason a second call right after a yes can
    // answer no.
    return Reachability::IsOnline() && location && location->CanShow() && location->CanShow_AdsBetween();
}

bool CrossPromotionDisplay::CanShowCrossPromotionBanner() {
    const auto location = Location(m_crossPromotionBannerLocation);
    if (!Reachability::IsOnline() || !location)
        return false;
    if (location->CanShow() && location->CanShow_AdsBetween())
        return true;
    // A refusal made online counts as an ad. With adsBetween at 2, no session minimum and a count
    // of 0 after an earlier yes, two calls are refused and the third is allowed.
    location->IncreaseAdsBetweenCounter();
    return false;
}

bool CrossPromotionDisplay::IsCrossPromotionCoolingDown() const {
    const auto location = Location(m_crossPromotionInterstitialLocation);
    const int coolDown = location ? location->GetIntParam(CrossPromotionLocation::EXTRAPARAM_COOLDOWN) : 0;
    // A last show that lies in the future, as after the clock is set back, gives a negative
    // difference and counts as cooling down.
    return Math::SaturatingSubtract(TimeUtils::GetEpochTimeSeconds(), Darivezu::Core()->GetLong(LAST_SHOWN_KEY)) <=
           coolDown / TimeUtils::SECOND;
}

// Other interstitials advance the count that CanShowCrossPromotionInterstitial later tests.
void CrossPromotionDisplay::OtherInsterstitialShown() {
    if (const auto location = Location(m_crossPromotionInterstitialLocation))
        location->IncreaseAdsBetweenCounter();
}

// Does not ask the show rules; callers do that beforehand.
bool CrossPromotionDisplay::ShowCrossPromotionInterstitial(Callback onFinish, const std::string& analyticsLocation) {
    const auto location = Location(m_crossPromotionInterstitialLocation);
    if (!HasInterstitialTemplate() || !location)
        return false;
    const auto popUp = NuCore::UI::PopUpBase::ShowPopup<UI::CrossPromotionInterstitialPopup>(
        m_delegate->GetPrefabCrossPromotionInterstitial(), std::move(onFinish));
    if (!popUp)
        return false;
    popUp->Init(*location, analyticsLocation);
    // Stamped only once the pop-up exists, so a failed attempt starts no cool-down. Boot
    // interstitials pass through here and start one too.
    Darivezu::Core()->SetLong(LAST_SHOWN_KEY, TimeUtils::GetEpochTimeSeconds());
    return true;
}

bool CrossPromotionDisplay::ShowCrossPromotionBanner(Callback callback, Callback failCallback) {
    // Clears the previous banner first, so it is gone even when no new one can be made.
    BannerDestroy();
    const Handle<Canvas> canvas = Darivezu::Core()->GetCanvas();
    if (!m_delegate || !canvas || !m_delegate->GetPrefabCrossPromotionBanner())
        return false;
    m_crossPromotionBanner = m_delegate->GetPrefabCrossPromotionBanner().Instantiate(canvas->Object());
    const auto banner = m_crossPromotionBanner->GetComponent<UI::CrossPromotionBanner>();
    if (banner && banner->Init(Location(m_crossPromotionBannerLocation), std::move(callback), std::move(failCallback)))
        return true;
    // The object was already placed on the canvas, so a failed Init has to take it off again.
    BannerDestroy();
    return false;
}

void CrossPromotionDisplay::BannerDestroy() {
    if (m_crossPromotionBanner)
        m_crossPromotionBanner->Destroy();
}

Handle<CrossPromotionLocation> CrossPromotionDisplay::Location(const std::string& name) const {
    return m_crossPromotionManager->GetLocationSettings(name);
}

} // namespace NuCrossPromotion::CrossPromotion
