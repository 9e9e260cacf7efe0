/*
 * Starts the ad player on its own object each time the widget is enabled. The first time, OnStart
 * fetches the player and calls StartUp; later, OnEnable calls it directly. StartUp plays in
 * continued mode without callbacks, and only when the device is online and the location passes its
 * checks.
 */
#include "crosspromotion/views/CrossPromotionAmbient.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "analytics/named/Params.h"
#include "crosspromotion/CrossPromotionAccess.h"
#include "platform/content/Fields.h"
#include "platform/net/Reachability.h"

namespace NuCrossPromotion::UI {

using namespace NuAnalytics;

void CrossPromotionAmbient::Describe(Fields<CrossPromotionAmbient>& fields) {
    fields.Action("PressedButton", &CrossPromotionAmbient::PressedButton);
}

void CrossPromotionAmbient::Init(Location location, std::string analyticsLocation,
                                 std::vector<CrossPromotion::VisualDependency> visualDependencies) {
    m_crossPromoLocation = location;
    m_analyticsLocation = std::move(analyticsLocation);
    m_visualDependencies = std::move(visualDependencies);
}

void CrossPromotionAmbient::PressedButton() {
    m_crossPromotion->PressedAdd();
    Darivezu::Analytics()->SendEvent(
        Events::AMBIENT_VIDEO_CLICK,
        {{Params::NAME, m_crossPromotion->GetCurrentAdAnalyticName()}, {Params::LOCATION, m_analyticsLocation}});
}

void CrossPromotionAmbient::OnEnable() {
    Darivezu::CrossPromotion()->TryShowCrossPromotionAmbient(*this);
    // On the first enable the player has not been fetched yet, so StartUp is left to OnStart.
    if (m_started)
        StartUp();
}

void CrossPromotionAmbient::OnStart() {
    m_crossPromotion = GetComponent<CrossPromotion>();
    StartUp();
    m_started = true;
}

void CrossPromotionAmbient::StartUp() {
    // Hiding comes first, so that a check that fails below leaves no ad on screen.
    m_crossPromotion->Hide();
    const Location location = m_crossPromoLocation;
    if (!Reachability::IsOnline() || !location || !location->CanShow() || !location->CanShow_BootsBetween() ||
        !location->CanShow_TimeBefore())
        return;
    // The location has just passed CanShow, so a false answer here means that the player is not
    // yet bound to it. The dependencies move to the player and leave an empty list behind.
    if (!m_crossPromotion->HasVideosToShow())
        m_crossPromotion->Initialize(location, std::exchange(m_visualDependencies, {}));
    m_crossPromotion->PlayAd({}, {}, true);
}

} // namespace NuCrossPromotion::UI
