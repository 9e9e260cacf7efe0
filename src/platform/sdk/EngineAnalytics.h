#pragma once

#include <cstdint>

/// The engine's own use statistics.
namespace EngineAnalytics {

/// A random positive number that names this run of the app.
int64_t SessionNumber();

} // namespace EngineAnalytics
