/*
 * Connects three outside services to the common provider interface. Each constructor starts its
 * SDK, so creating a provider is enough to set the service up. Later calls translate the handler's
 * arguments into the form the SDK takes, and whatever a provider does not override falls through
 * to the empty defaults of the base class.
 */
#include "analytics/named/SdkProviders.h"

#include "core/utils/EmbededCoreConfig.h"
#include "platform/sdk/ProgressionSdk.h"
#include "platform/sdk/SocialSdk.h"
#include "platform/sdk/ads/AttributionSdk.h"

#include <fmt/format.h>

#include <array>

namespace NuAnalytics {
namespace {

constexpr const char* AD_DESIGN_EVENT = "ad_shown";

} // namespace

AttributionProvider::AttributionProvider() : Provider(NAME) {
    AttributionSdk::Instance(NuCore::Utils::EmbededCoreConfig::ATTRIBUTION_KEY()).Connect();
}

ProgressionSdkProvider::ProgressionSdkProvider() : Provider(NAME) {
    ProgressionSdk::Initialise();
}

void ProgressionSdkProvider::SendProgressionEvent(int levelNumber, int stageNumber,
                                                  AnalyticsHandler::ProgressPhase phase,
                                                  AnalyticsHandler::ProgressState state, int score) {
    using Status = ProgressionSdk::Status;
    // Indexed by `ProgressState`, so the order must follow that enum: START is 0, COMPLETE 1 and
    // FAIL 2. A state without an entry makes `at` throw.
    static constexpr std::array STATUSES = {Status::START, Status::COMPLETE, Status::FAIL};
    // Level 3, stage 2 is reported as "Level_3" and "Stage_2". A score of -1 is sent as no score,
    // while 0 counts as a real one.
    ProgressionSdk::SendProgressionEvent(STATUSES.at(static_cast<size_t>(state)), fmt::format("Level_{}", levelNumber),
                                         fmt::format("Stage_{}", stageNumber),
                                         phase == AnalyticsHandler::ProgressPhase::FIGHT_WITH_BOSS ? "Fight_With_Boss"
                                                                                                   : "Level_Progress",
                                         score == AnalyticsHandler::NO_SCORE ? std::nullopt : std::optional(score));
}

void ProgressionSdkProvider::LogAdEventInternal(const std::string&) {
    // The event's own name is ignored: every ad that passes the lists is reported under the one
    // fixed name.
    ProgressionSdk::SendDesignEvent(AD_DESIGN_EVENT);
}

SocialSdkProvider::SocialSdkProvider() : Provider(NAME) {
    SocialSdk::Initialise([] {
        // The callback alone does not count as success; the app is activated only if the SDK says
        // it is ready.
        if (SocialSdk::IsInitialised())
            SocialSdk::ActivateApp();
    });
}

void SocialSdkProvider::LogAdEventInternal(const std::string& eventName) {
    LogEventInternal(eventName, nullptr);
}

void SocialSdkProvider::LogEventInternal(const std::string& eventName, const Json& parameters) {
    if (!SocialSdk::IsInitialised())
        return;
    // Null parameters become an empty table. If the conversion or the SDK call throws, the event
    // is logged again by name alone, losing its parameters but not the event.
    try {
        SocialSdk::LogAppEvent(eventName, parameters.IsNull() ? JsonTable() : parameters.AsTable());
    } catch (const std::exception&) {
        SocialSdk::LogAppEvent(eventName, {});
    }
}

} // namespace NuAnalytics
