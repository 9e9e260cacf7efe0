#pragma once

#include <cstdint>

/// The engine's own use statistics.
namespace EngineAnalytics {

/// A random positive number that names this run of the app. It has at most 15 digits, so JSON carries it exactly.
int64_t SessionNumber();

struct Switches {
    bool enabled = false;
    bool deviceStatistics = false;
    bool limitUserTracking = true;
    bool performanceReporting = false;
};

/// Says what may be collected. Stand-in service "EngineAnalytics".
void Configure(const Switches& switches);

} // namespace EngineAnalytics
