#include "platform/sdk/EngineAnalytics.h"

#include "platform/sdk/StandIn.h"

#include <random>

int64_t EngineAnalytics::SessionNumber() {
    // Not from the game's generator, whose sequence a seed must fix.
    static const int64_t NUMBER = [] {
        std::random_device entropy;
        // The range starts at 1, so 0 never comes up, and its top lies below 2^53, the limit for
        // exact integers in a double.
        return std::uniform_int_distribution<int64_t>(1, 999'999'999'999'999)(entropy);
    }();
    return NUMBER;
}

void EngineAnalytics::Configure(const Switches& switches) {
    StandIn::Record("EngineAnalytics", "Configure", switches.enabled, switches.deviceStatistics,
                    switches.limitUserTracking, switches.performanceReporting);
}
