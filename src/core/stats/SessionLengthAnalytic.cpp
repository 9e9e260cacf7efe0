/*
 * Reports the session's start, end and length to analytics, with whether an ad is showing and the
 * names of the topmost active pop-up and screen. Those names come from the direct children of the
 * core canvas, split into two groups that are each searched for the highest sort order.
 */
#include "core/stats/UseStatsManager.h"

#include "ads/AdsAccess.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "analytics/named/Params.h"
#include "core/facade/CoreAccess.h"
#include "core/ui/PopUpBase.h"
#include "platform/ui/Canvas.h"

namespace NuCore::Stats {

using namespace NuAnalytics;

namespace {

/// The object on top of those compared so far. Canvases all share one draw layer, so the sort order decides.
struct VisibleAnalyticItem {
    int sortOrder = 0;
    std::string itemName;
};

// Only a strictly higher order replaces the best, so on a tie the item compared first stays.
void CompareBestItem(std::optional<VisibleAnalyticItem>& bestItem, int sortOrder, const std::string& itemName) {
    if (!bestItem || sortOrder > bestItem->sortOrder)
        bestItem = VisibleAnalyticItem{sortOrder, itemName};
}

void AddVisibleItems(const SceneObject& canvas, std::vector<AnalyticsHandler::Param>& params) {
    std::optional<VisibleAnalyticItem> popUp;
    std::optional<VisibleAnalyticItem> screen;
    // Goes from the last child to the first, so that the later sibling wins a tie: of two active
    // screens at order 0, children 1 and 3, child 3 is reported.
    for (int index = canvas.ChildCount() - 1; index >= 0; --index) {
        const SceneObject& child = canvas.Child(index);
        if (child.IsActiveInHierarchy()) {
            CompareBestItem(child.GetComponent<UI::PopUpBase>() ? popUp : screen,
                            child.GetComponentInParent<Canvas>()->SortOrder(), child.Name());
        }
    }
    if (popUp)
        params.push_back({Params::POP_UP_NAME, popUp->itemName});
    if (screen)
        params.push_back({Params::SCREEN_NAME, screen->itemName});
}

} // namespace

void UseStatsManager::SendSessionLengthAnalytic() const {
    const int64_t now = Utils::TimeUtils::GetEpochTimeMills();
    const int64_t length = now - m_sessionStartTime;
    // A length of exactly one second is dropped too, as is a negative one after the clock was set
    // back.
    if (length <= Utils::TimeUtils::SECOND || !Darivezu::Analytics())
        return;

    std::vector<AnalyticsHandler::Param> params = {
        {Params::START_TIME, m_sessionStartTime},
        {Params::END_TIME, now},
        {Params::SESSION_LENGTH, length},
        {Params::AD_SHOWING, Darivezu::Ads() && Darivezu::Ads()->IsAdShowing()}};
    if (const Handle<Canvas> canvas = Darivezu::Core() ? Darivezu::Core()->GetCanvas() : nullptr)
        AddVisibleItems(canvas->Object(), params);
    Darivezu::Analytics()->SendEvent(NuAnalytics::Events::SESSION_LENGTH, params);
}

} // namespace NuCore::Stats
