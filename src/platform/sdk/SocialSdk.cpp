/*
 * Records the social calls, with event parameters as JSON text, and finishes initialisation
 * through a queued answer that cannot fail to set the flag.
 */
#include "platform/sdk/SocialSdk.h"

#include "platform/sdk/StandIn.h"

namespace {

constexpr const char* SERVICE = "Social";

bool s_initialised = false;

} // namespace

void SocialSdk::Initialise(std::function<void()> completed) {
    StandIn::Record(SERVICE, "Initialise");
    StandIn::AnswerLater([completed = std::move(completed)] {
        // Set before the callback, so that code run from it already finds IsInitialised true.
        s_initialised = true;
        completed();
    });
}

bool SocialSdk::IsInitialised() {
    return s_initialised;
}

void SocialSdk::ActivateApp() {
    StandIn::Record(SERVICE, "ActivateApp");
}

void SocialSdk::LogAppEvent(const std::string& name, const JsonTable& parameters) {
    StandIn::Record(SERVICE, "LogAppEvent", name, Json(parameters).Dump());
}
