#include "core/stats/UseStatsManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/named/Events.h"
#include "analytics/named/Params.h"

namespace NuCore::Stats {

using namespace NuAnalytics;

void UseStatsManager::SendSessionLengthAnalytic() const {
    const int64_t now = Utils::TimeUtils::GetEpochTimeMills();
    const int64_t length = now - m_sessionStartTime;
    if (length <= Utils::TimeUtils::SECOND || !Darivezu::Analytics())
        return;

    std::vector<AnalyticsHandler::Param> params = {{Params::START_TIME, m_sessionStartTime},
                                                   {Params::END_TIME, now},
                                                   {Params::SESSION_LENGTH, length},
                                                   {Params::AD_SHOWING, false}};
    Darivezu::Analytics()->SendEvent(NuAnalytics::Events::SESSION_LENGTH, params);
}

} // namespace NuCore::Stats
