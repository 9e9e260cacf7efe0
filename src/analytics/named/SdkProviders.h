#pragma once

#include "analytics/named/Provider.h"

namespace NuAnalytics {

/// Connects the install-attribution service, which takes no events.
class AttributionProvider : public Provider {
public:
    static constexpr const char* NAME = "Attribution";

    AttributionProvider();
};

/// Tells the game-analytics service of progress through the levels, and that an ad was seen.
class ProgressionSdkProvider : public Provider {
public:
    static constexpr const char* NAME = "Progression";

    ProgressionSdkProvider();

    void SendProgressionEvent(int levelNumber, int stageNumber, AnalyticsHandler::ProgressPhase phase,
                              AnalyticsHandler::ProgressState state, int score) override;

protected:
    void LogAdEventInternal(const std::string& eventName) override;
};

/// Logs events as app events of the social network. Those that come before its SDK is ready are dropped.
class SocialSdkProvider : public Provider {
public:
    static constexpr const char* NAME = "Social";

    SocialSdkProvider();

protected:
    void LogAdEventInternal(const std::string& eventName) override;
    void LogEventInternal(const std::string& eventName, const Json& parameters) override;
};

} // namespace NuAnalytics
