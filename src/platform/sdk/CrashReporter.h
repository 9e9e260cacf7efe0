#pragma once

#include <functional>
#include <string>

/// The crash-reporting service. Stand-in service "CrashReporter".
namespace CrashReporter {

enum class DependencyStatus { AVAILABLE, UNAVAILABLE };

/// Checks, and fixes where it can, what the service needs of the device; answers on a later frame.
void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer);

void Start();

/// Adds a line to the log that goes with the next report.
void Log(const std::string& line);

void ReportNonFatal(const std::string& message);

} // namespace CrashReporter
