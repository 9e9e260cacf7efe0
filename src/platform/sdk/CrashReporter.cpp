#include "platform/sdk/CrashReporter.h"

#include "platform/sdk/StandIn.h"

namespace {

constexpr const char* SERVICE = "CrashReporter";

} // namespace

void CrashReporter::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    StandIn::Record(SERVICE, "CheckAndFixDependencies");
    StandIn::AnswerLater([answer = std::move(answer)] { answer(DependencyStatus::AVAILABLE); });
}

void CrashReporter::Start() {
    StandIn::Record(SERVICE, "Start");
}

void CrashReporter::Log(const std::string& line) {
    StandIn::Record(SERVICE, "Log", line);
}

void CrashReporter::ReportNonFatal(const std::string& message) {
    StandIn::Record(SERVICE, "ReportNonFatal", message);
}
