#pragma once

#include "platform/scene/Handle.h"
#include "platform/storage/Json.h"

#include <memory>

namespace NuAnalytics {

class Provider;
class TarvoProvider;

/// The pipeline of named events: hands each to every provider whose sampling lists let it through.
/// Wherever `parameters` is taken, it is a table or null.
class AnalyticsHandler : public Tracked {
public:
    enum class ProgressPhase { LEVEL_PROGRESS, FIGHT_WITH_BOSS };
    enum class ProgressState { START, COMPLETE, FAIL };

    struct Param {
        Param() = default;
        Param(std::string paramName, Json paramValue) : name(std::move(paramName)), value(std::move(paramValue)) {}

        std::string name;
        Json value;
    };

    static constexpr const char* PREF_RECORDANALYTICS = "prefs_recordAnalytics";
    /// The score of a progression event that has none.
    static constexpr int NO_SCORE = -1;

    AnalyticsHandler();
    ~AnalyticsHandler();

    /// Replaces the providers by the standard four and starts their session. The id is empty before a player exists.
    void Initialize(const std::string& userId);
    void ChangePlayerID(const std::string& userId) { Initialize(userId); }
    void RegisterProvider(std::unique_ptr<Provider> provider);
    void SetUserId(const std::string& userId);
    void StartSession();
    /// Has every provider send what it holds.
    void FlushSession();
    void DoOnApplicationPause(bool paused);
    void DoOnApplicationQuit() { FlushSession(); }

    /// Gives the providers the allow-lists and block-lists of the current settings.
    void SetSampling();
    /// Stores whether the back end gets every event or only the mandatory ones, and tells that provider.
    void SetTarvoMandatoryEvents(TarvoProvider& provider, bool recordEvents);
    /// The same for whichever back-end providers are registered.
    void SetPlayerRecordTarvoAnalytics(bool record);
    /// While off, everything is dropped except the end of a timed event.
    void EnableEvents(bool enabled) { m_enabled = enabled; }

    /// Logs an event with its values filtered. A parameter name that is empty or repeated drops it, with an error line.
    void SendEvent(const std::string& eventName);
    void SendEvent(const std::string& eventName, const std::string& paramName, const Json& paramVal);
    void SendEvent(const std::string& eventName, const std::vector<Param>& moreParams);
    /// Logs an event with its parameters as they are.
    void LogEvent(const std::string& eventName, const Json& parameters);
    /// Reaches every provider, whatever the sampling lists say.
    void SendProgressionEvent(int levelNumber, int stageNumber, ProgressPhase phase, ProgressState state, int score);
    void SendAdEvent(const std::string& eventName) { LogAdEvent(eventName); }
    void LogAdEvent(const std::string& eventName);
    void LogErrorEvent(const std::string& eventName, const std::string& description);
    void StartTimeEvent(const std::string& eventName, const Json& parameters);
    /// The parameters are not passed on.
    void StopTimedEvent(const std::string& eventName, const Json& parameters);

    /// A text with '_' for every '/', '-' and space; any other value unchanged.
    static Json Filter(const Json& value);
    static bool DoesListContainsProvider(const std::vector<std::string>& providers, const std::string& provider);

private:
    void GameSettingsReceived();
    template <class Visit>
    void FanOutWhenEnabled(Visit visit);

    std::vector<std::unique_ptr<Provider>> m_providersList;
    bool m_enabled = true;
};

} // namespace NuAnalytics
