/*
 * Spreads each named event over a list of providers and keeps their user id, session and sampling
 * lists in step. `Initialize` builds the list, and the calls after it walk that list in order.
 * Events given as single parameters are first turned into a table with filtered values, then join
 * the path of `LogEvent`, which a common switch can close. Sampling is applied from the settings
 * at hand, and once more when the first fresh settings document arrives.
 */
#include "analytics/named/AnalyticsHandler.h"

#include "analytics/ForEachProvider.h"
#include "analytics/named/SdkProviders.h"
#include "analytics/named/TarvoProvider.h"
#include "core/debug/Debugger.h"
#include "platform/storage/Preferences.h"
#include "settings/GameSettingsAccess.h"
#include "settings/GameSettingsEvents.h"
#include "settings/blocks/AnalyticsSettings.h"

#include <fmt/format.h>

#include <algorithm>

namespace NuAnalytics {

using NuCore::Debugging::Debugger;
using NuGameSettings::AnalyticsSamplingSettings;
using NuGameSettings::GameSettingsEvents;

namespace {

// Null when there are no settings yet; callers then carry on without sampling.
std::shared_ptr<AnalyticsSamplingSettings> CurrentSampling() {
    const auto settings = Darivezu::GameSettings()->GetGameSettings();
    return settings ? settings->analitycsSamplingSettings : nullptr;
}

void ApplyList(const AnalyticsSamplingSettings::List& list, Provider& provider) {
    // A list without events is skipped, so it neither restricts a provider nor replaces a list set
    // before it.
    if (list.events.empty() || !AnalyticsHandler::DoesListContainsProvider(list.providers, provider.GetName()))
        return;
    // Setting replaces: if two allow-lists name the same provider, the later one in the settings
    // wins and they are not merged.
    if (list.isWhiteList)
        provider.SetWhiteList(list.events);
    else
        provider.SetBlackList(list.events);
}

JsonTable BuildTable(const std::vector<AnalyticsHandler::Param>& params) {
    JsonTable table;
    for (const AnalyticsHandler::Param& param : params) {
        // Checked before anything is stored, so a repeated name stops the event instead of
        // overwriting the first value. The exception is meant for the `SendEvent` overloads, which
        // turn it into an error line.
        if (param.name.empty() || table.Contains(param.name))
            throw std::invalid_argument(fmt::format("The parameter name '{}' is empty or repeated.", param.name));
        table.Set(param.name, AnalyticsHandler::Filter(param.value));
    }
    return table;
}

} // namespace

AnalyticsHandler::AnalyticsHandler() = default;
AnalyticsHandler::~AnalyticsHandler() = default;

void AnalyticsHandler::Initialize(const std::string& userId) {
    // Flushing has to precede the clearing, since the old providers are destroyed with whatever
    // they still hold. On the first call the list is empty and nothing happens.
    FlushSession();
    m_providersList.clear();

    auto backEnd = std::make_unique<TarvoProvider>();
    // Stays valid after the move below, because moving a unique_ptr hands over ownership and
    // leaves the object where it is.
    TarvoProvider& tarvo = *backEnd;
    RegisterProvider(std::move(backEnd));
    RegisterProvider(std::make_unique<AttributionProvider>());
    RegisterProvider(std::make_unique<ProgressionSdkProvider>());
    RegisterProvider(std::make_unique<SocialSdkProvider>());

    SetUserId(userId);
    StartSession();
    // Lists reach only providers that are already registered, so this follows the registrations.
    SetSampling();
    GameSettingsEvents::GameSettingsUpdated.Add(this, &AnalyticsHandler::GameSettingsReceived);
    // Recording counts as on, value 1, until a choice has been stored.
    SetTarvoMandatoryEvents(tarvo, Preferences::GetInt(PREF_RECORDANALYTICS, 1) != 0);
}

// Only appends: a provider added after `Initialize` gets no user id, session start or lists from
// this call, and the next `Initialize` drops it.
void AnalyticsHandler::RegisterProvider(std::unique_ptr<Provider> provider) {
    m_providersList.push_back(std::move(provider));
}

void AnalyticsHandler::SetUserId(const std::string& userId) {
    ForEachProvider(m_providersList, [&](Provider& provider) { provider.SetUserId(userId); });
}

void AnalyticsHandler::StartSession() {
    ForEachProvider(m_providersList, [](Provider& provider) { provider.StartSession(); });
}

void AnalyticsHandler::FlushSession() {
    ForEachProvider(m_providersList, [](Provider& provider) { provider.FlushSession(); });
}

void AnalyticsHandler::DoOnApplicationPause(bool paused) {
    if (paused)
        FlushSession();
}

void AnalyticsHandler::GameSettingsReceived() {
    // Only the first fresh document counts, so that a run is sampled one way throughout.
    SetSampling();
    GameSettingsEvents::GameSettingsUpdated.Remove(this, &AnalyticsHandler::GameSettingsReceived);
}

void AnalyticsHandler::SetSampling() {
    const auto sampling = CurrentSampling();
    ForEachProvider(m_providersList, [&](Provider& provider) {
        // Clearing first keeps lists of an earlier document from lingering. Without sampling
        // settings the provider ends up with no lists, which lets every name through.
        provider.ClearLists();
        if (sampling)
            for (const auto& list : sampling->samplingLists)
                ApplyList(*list, provider);
    });
}

void AnalyticsHandler::SetTarvoMandatoryEvents(TarvoProvider& provider, bool recordEvents) {
    provider.SetRecordAnalytics(recordEvents);
    Preferences::SetInt(PREF_RECORDANALYTICS, recordEvents ? 1 : 0);
    // The mandatory list matters only while recording is off, so it is left as it is here.
    if (recordEvents)
        return;
    if (const auto sampling = CurrentSampling())
        provider.SetMandatoryList(sampling->tarvoMandatoryEvents);
}

void AnalyticsHandler::SetPlayerRecordTarvoAnalytics(bool record) {
    ForEachProvider(m_providersList, [&](Provider& provider) {
        // The cast gives null for providers of other types, which are passed over.
        if (auto* tarvo = dynamic_cast<TarvoProvider*>(&provider))
            SetTarvoMandatoryEvents(*tarvo, record);
    });
}

void AnalyticsHandler::SendEvent(const std::string& eventName) {
    LogEvent(eventName, nullptr);
}

void AnalyticsHandler::SendEvent(const std::string& eventName, const std::string& paramName, const Json& paramVal) {
    try {
        // The table is built before `LogEvent` is entered, so a bad parameter name means that no
        // provider sees the event.
        LogEvent(eventName, BuildTable({Param(paramName, paramVal)}));
    } catch (const std::invalid_argument& error) {
        Debugger::Error(fmt::format("Analytic event {0} with param {1} and value {2} contained errors. {3}", eventName,
                                    paramName, paramVal.Dump(), error.what()));
    }
}

void AnalyticsHandler::SendEvent(const std::string& eventName, const std::vector<Param>& moreParams) {
    try {
        // An empty vector yields an empty table, whereas the overload without parameters passes
        // null.
        LogEvent(eventName, BuildTable(moreParams));
    } catch (const std::invalid_argument& error) {
        Debugger::Error(
            fmt::format("Analytic event {0} with Param array contained errors. {1}", eventName, error.what()));
    }
}

template <class Visit>
void AnalyticsHandler::FanOutWhenEnabled(Visit visit) {
    // The switch is read at each call and nothing is queued: events dropped while it is off do not
    // come back when it is turned on.
    if (m_enabled)
        ForEachProvider(m_providersList, visit);
}

void AnalyticsHandler::LogEvent(const std::string& eventName, const Json& parameters) {
    FanOutWhenEnabled([&](Provider& provider) { provider.LogEvent(eventName, parameters); });
}

void AnalyticsHandler::SendProgressionEvent(int levelNumber, int stageNumber, ProgressPhase phase, ProgressState state,
                                            int score) {
    FanOutWhenEnabled(
        [&](Provider& provider) { provider.SendProgressionEvent(levelNumber, stageNumber, phase, state, score); });
}

void AnalyticsHandler::LogAdEvent(const std::string& eventName) {
    FanOutWhenEnabled([&](Provider& provider) { provider.LogAdEvent(eventName); });
}

void AnalyticsHandler::LogErrorEvent(const std::string& eventName, const std::string& description) {
    FanOutWhenEnabled([&](Provider& provider) { provider.LogErrorEvent(eventName, description); });
}

void AnalyticsHandler::StartTimeEvent(const std::string& eventName, const Json& parameters) {
    FanOutWhenEnabled([&](Provider& provider) { provider.StartTimedEvent(eventName, parameters); });
}

void AnalyticsHandler::StopTimedEvent(const std::string& eventName, const Json&) {
    // Goes around the switch so that a timer started before events were turned off can still end.
    // The provider's own lists apply all the same.
    ForEachProvider(m_providersList, [&](Provider& provider) { provider.StopTimedEvent(eventName); });
}

Json AnalyticsHandler::Filter(const Json& value) {
    if (!value.IsString())
        return value;
    // Works on a copy: "level-1/boss run" becomes "level_1_boss_run". Texts nested in a list or
    // table are not reached, since only a plain string gets this far.
    std::string text = value.AsString();
    std::ranges::replace_if(
        text, [](char c) { return c == '/' || c == '-' || c == ' '; }, '_');
    return text;
}

bool AnalyticsHandler::DoesListContainsProvider(const std::vector<std::string>& providers,
                                                const std::string& provider) {
    return std::ranges::count(providers, provider) > 0;
}

} // namespace NuAnalytics
