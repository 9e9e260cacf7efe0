/*
 * Stores each schema record first and posts the stored ones in batches. Once enough of them wait,
 * FlushCache either drops them, off the live environment, or passes on to SendEventsToHTTP. One
 * batch at a time is on its way: m_recordsInFlight marks it as the first records in the store, and
 * BatchEnded removes just those when they may go. This relies on new records being stored after
 * them.
 */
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

// The address from the settings wins; the configuration's is used when the settings are absent or
// give none.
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

// The request is not kept on disk by the queue: the records are, in the local store, until it ends.
void AddEventToServer(const std::string& url, std::string postData, NuServer::ErrorCallback errorCallback,
                      NuServer::ResponseCallback successCallback) {
    NuServer::Request request;
    request.method = "POST";
    request.urlOverride = url;
    request.requestData.argsString = std::move(postData);
    request.forceDoRequest = true;
    request.ignoreFrozenRequestsFlag = true;
    Darivezu::Server()->AddRequest(std::move(request), "", std::move(errorCallback), std::move(successCallback),
                                   nullptr, 0, -1);
}

} // namespace

FirehoseProvider::FirehoseProvider() {
    // Has to come first, as the count is 0 until it is loaded.
    m_localStorage.Initialise();
    if (m_localStorage.Count() > 0 && ShouldSendEvents())
        SendEventsToHTTP();
}

void FirehoseProvider::LogEventInternal(BaseSchema& schema) {
    m_localStorage.SaveEvents({schema.GetDataHastable()});
    TryFlushCacheOnNewEvents();
}

void FirehoseProvider::TryFlushCacheOnNewEvents() {
    // During a suspend records just gather until FlushSession, which calls FlushCache without
    // looking at this flag.
    if (m_suspendHasBegun)
        return;
    const auto settings = CurrentSettings();
    // With countToSend at 10 and 6 records in flight, 15 stored make 9 waiting, which is too few;
    // the 16th asks for a flush. Without settings, each record does.
    if (!settings || Waiting() >= settings->countToSend)
        FlushCache();
}

void FirehoseProvider::FlushCache() {
    if (!ShouldSendEvents())
        m_localStorage.KeepFirst(m_recordsInFlight);
    else
        SendEventsToHTTP(); // which, with no address as in a game started offline, leaves them for a run that has one
}

void FirehoseProvider::SendEventsToHTTP() {
    const std::string endpoint = GetAPIEndPoint();
    if (m_recordsInFlight > 0 || endpoint.empty() || !m_kept.MaySend())
        return;
    // Counts the damaged records too, so that they leave the store with the batch although its
    // body lacks them.
    m_recordsInFlight = m_localStorage.Count();
    // The collection service wants the objects back to back, with nothing between them.
    std::string body;
    for (JsonTable& event : m_localStorage.GetAllEventsFromStorage(false)) {
        // A record stored without a player id gets the current one here, in the sent copy only.
        if (const Json& player = event.Get(Key::GamePlayerID.Name()); !player.IsString() || player.AsString().empty())
            event.Set(Key::GamePlayerID.Name(), Darivezu::Server()->GetPlayerID());
        body += JsonSerializer::JsonEncode(std::move(event)).value_or("");
    }
    if (body.empty()) {
        BatchEnded(true); // all damaged
        return;
    }
    auto [failed, taken] = m_kept.Answers([this](bool mayGo) { BatchEnded(mayGo); });
    const auto reported = [failed = std::move(failed)](const JsonTable& error) {
        EventErrorCallback(error);
        failed(error);
    };
    AddEventToServer(endpoint, std::move(body), reported, std::move(taken));
}

void FirehoseProvider::BatchEnded(bool mayGo) {
    // Set to 0 after a failure too, so that the records count as waiting again and a later send
    // can take them.
    const int sent = std::exchange(m_recordsInFlight, 0);
    if (mayGo)
        m_localStorage.RemoveFirst(sent);
}

} // namespace NuAnalytics
