#include "analytics/batch/FirehoseProvider.h"

#include "core/debug/Debugger.h"
#include "core/utils/JsonSerializer.h"
#include "core/utils/VendorID.h"
#include "platform/device/Configuration.h"
#include "platform/sdk/CrashReporter.h"
#include "server/ServerAccess.h"
#include "settings/GameSettingsAccess.h"
#include "settings/blocks/AnalyticsSettings.h"

#include <fmt/format.h>

#include <utility>

namespace NuAnalytics {

using namespace NuCore::Utils;

namespace {

constexpr int UNKNOWN_ERROR_CODE = -2;

std::shared_ptr<NuGameSettings::FirehoseSettings> CurrentSettings() {
    const auto settings = Darivezu::GameSettings()->GetGameSettings();
    return settings ? settings->firehoseSettings : nullptr;
}

std::string GetAPIEndPoint() {
    const auto settings = CurrentSettings();
    return settings && !settings->apiEndPoint.empty() ? settings->apiEndPoint : Configuration::Current().analyticsUrl;
}

bool ShouldSendEvents() {
    return Darivezu::Server()->GetIsLiveEnvironment();
}

void EventErrorCallback(const JsonTable& error) {
    NuCore::Debugging::Debugger::Error("EventErrorCallback");
    const Json& code = error.Get("code");
    CrashReporter::Log(fmt::format("EventErrorCallback statusCode: {}, vendorID: {}",
                                   code.IsInteger() ? code.AsLong() : UNKNOWN_ERROR_CODE, VendorID::Get()));
    CrashReporter::ReportNonFatal("EventErrorCallback");
}

void AddEventToServer(const std::string& url, std::string postData) {
    NuServer::Request request;
    request.method = "POST";
    request.urlOverride = url;
    request.requestData.argsString = std::move(postData);
    request.saveRequestOnExit = true;
    request.forceDoRequest = true;
    request.retryRequestFromDisk = true;
    request.ignoreFrozenRequestsFlag = true;
    Darivezu::Server()->AddRequest(std::move(request), "", EventErrorCallback, nullptr, nullptr, 0, -1);
}

} // namespace

FirehoseProvider::FirehoseProvider() {
    m_localStorage.Initialise();
}

void FirehoseProvider::LogEventInternal(BaseSchema& schema) {
    m_eventCache.push_back(schema.GetDataHastable());
    TryFlushCacheOnNewEvents();
}

void FirehoseProvider::TryFlushCacheOnNewEvents() {
    if (m_suspendHasBegun)
        return;
    const auto settings = CurrentSettings();
    if (!settings || std::ssize(m_eventCache) >= settings->countToSend)
        FlushCache();
}

void FirehoseProvider::FlushCache() {
    std::vector<JsonTable> events = std::exchange(m_eventCache, {});
    if (!events.empty() && ShouldSendEvents())
        SendEventsToHTTP(std::move(events));
}

void FirehoseProvider::SendEventsToHTTP(std::vector<JsonTable> cached) {
    // The stored records go first, since they were made before any that is cached.
    std::vector<JsonTable> events = m_localStorage.GetAllEventsFromStorage(true);
    for (JsonTable& event : cached)
        events.push_back(std::move(event));
    // The collection service wants the objects back to back, with nothing between them.
    std::string body;
    for (JsonTable& event : events) {
        if (const Json& player = event.Get(Key::GamePlayerID.Name()); !player.IsString() || player.AsString().empty())
            event.Set(Key::GamePlayerID.Name(), Darivezu::Server()->GetPlayerID());
        body += JsonSerializer::JsonEncode(std::move(event)).value_or("");
    }
    if (const std::string endpoint = GetAPIEndPoint(); !endpoint.empty())
        AddEventToServer(endpoint, std::move(body));
}

} // namespace NuAnalytics
