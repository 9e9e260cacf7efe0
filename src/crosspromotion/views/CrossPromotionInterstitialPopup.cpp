/*
 * Shows a single ad in a popup and holds back the cross while a timer runs. Init has to come
 * before OnStart, because it fetches the player and reads the delay. OnStart closes the popup when
 * there is nothing to play; otherwise it starts the ad and reports it as displayed. Pressing the
 * ad or the cross closes the popup and sends an event, and OnDestroy reports the ad as shown.
 */
#include "crosspromotion/views/CrossPromotionInterstitialPopup.h"

#include "ads/AdEvents.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "analytics/named/Params.h"
#include "core/audio/AudioAccess.h"
#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace NuCrossPromotion::UI {

using namespace NuAnalytics;
using Popup = CrossPromotionInterstitialPopup;

void Popup::Describe(Fields<Popup>& fields) {
    fields.Base<PopUpBase>()
        .Add("closeButtonTimerText", &Popup::m_closeButtonTimerText)
        .Add("closeButtonIconObject", &Popup::m_closeButtonIconObject)
        .Add("closeButtonTimerObject", &Popup::m_closeButtonTimerObject)
        .Action("PressedAdd", &Popup::PressedAdd)
        .Action("PressedX", &Popup::PressedX);
}

void Popup::Init(Location location, std::string analyticsLocation) {
    m_analyticsLocation = std::move(analyticsLocation);
    m_crossPromotion = GetComponent<CrossPromotion>();
    if (m_crossPromotion)
        m_crossPromotion->Initialize(location);
    // The location is read without a check, so it must not be null. A delay of 0 shows the cross
    // from the start.
    m_closeButtonTimer = location->GetDelayBeforeClose();
    ShowCloseButton();
    // The name is kept for OnDestroy, which then does not need the location.
    m_locationName = location->Name();
}

void Popup::PressedAdd() {
    m_crossPromotion->PressedAdd();
    Close();
    SendNuvoraInterstialEvent(Events::NUVORA_INTERSITIAL_CLICKED);
}

void Popup::PressedX() {
    Darivezu::Audio()->PlayButtonSound();
    Close();
    SendNuvoraInterstialEvent(Events::NUVORA_INTERSITIAL_CLOSED);
}

void Popup::OnStart() {
    if (!m_crossPromotion || !m_crossPromotion->HasVideosToShow())
        return Close();
    // There is no played callback: an ad that has finished leaves the popup open until the player
    // presses something, while a failed one closes it.
    m_crossPromotion->PlayAd(
        {}, [this] { Close(); }, false);
    SendNuvoraInterstialEvent(Events::NUVORA_INTERSITIAL_DISPLAYED);
}

void Popup::OnFrame() {
    // The frame that takes the timer to 0 or below has already swapped in the cross, so nothing is
    // left to update.
    if (m_closeButtonTimer <= 0)
        return;
    m_closeButtonTimer -= Time::RealDelta();
    ShowCloseButton();
}

void Popup::OnDestroy() {
    PopUpBase::OnDestroy();
    NuAds::Ads::AdEvents::SendCrossPromotionAdShownEvent(m_locationName);
    NuAds::Ads::AdEvents::SendAdShownEvent(m_locationName);
}

void Popup::ShowCloseButton() {
    m_closeButtonTimerObject->SetActive(m_closeButtonTimer > 0);
    m_closeButtonIconObject->SetActive(m_closeButtonTimer <= 0);
    // Rounding up makes 2.1 seconds read "3" and 0.4 read "1", so the text does not reach 0 before
    // the cross comes.
    m_closeButtonTimerText->SetText(std::to_string(Math::CeilToInt(m_closeButtonTimer)));
}

void Popup::SendNuvoraInterstialEvent(const char* eventName) const {
    Darivezu::Analytics()->SendEvent(eventName, {{Params::NAME, m_crossPromotion->GetCurrentAdAnalyticName()},
                                                 {Params::LOCATION, m_analyticsLocation}});
}

} // namespace NuCrossPromotion::UI
