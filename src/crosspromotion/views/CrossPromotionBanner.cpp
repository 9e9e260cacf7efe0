/*
 * Binds the ad player in Init, starts it in OnStart for a single ad, and lets whichever callback
 * comes first end the banner.
 */
#include "crosspromotion/views/CrossPromotionBanner.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "analytics/named/Params.h"
#include "platform/content/Fields.h"

namespace NuCrossPromotion::UI {

void CrossPromotionBanner::Describe(Fields<CrossPromotionBanner>& fields) {
    fields.Action("PressedButton", &CrossPromotionBanner::PressedButton);
}

bool CrossPromotionBanner::Init(Location location, CrossPromotion::Callback playedCallback,
                                CrossPromotion::Callback failCallback) {
    m_playedCallback = std::move(playedCallback);
    m_failCallback = std::move(failCallback);
    m_crossPromotion = GetComponent<CrossPromotion>();
    if (m_crossPromotion)
        m_crossPromotion->Initialize(location);
    return static_cast<bool>(m_crossPromotion);
}

void CrossPromotionBanner::PressedButton() {
    m_crossPromotion->PressedAdd();
    Darivezu::Analytics()->SendEvent(NuAnalytics::Events::BANNER_ADD_CLICK, NuAnalytics::Params::NAME,
                                     m_crossPromotion->GetCurrentAdAnalyticName());
}

void CrossPromotionBanner::OnStart() {
    // Without a player neither callback runs; the caller has learned that from the result of Init.
    if (m_crossPromotion)
        m_crossPromotion->PlayAd([this] { PlayedCallback(); }, [this] { FailCallback(); }, false);
}

void CrossPromotionBanner::End(CrossPromotion::Callback callback) {
    // The parameter is a copy, so it outlives this clearing. When there is no ad to show the
    // player calls played and then error: the first reaches the owner, the second finds an empty
    // callback.
    m_playedCallback = m_failCallback = nullptr;
    Object().Destroy();
    if (callback)
        callback();
}

} // namespace NuCrossPromotion::UI
