#pragma once

#include "analytics/batch/AnalyticsManager.h"
#include "analytics/named/AnalyticsHandler.h"
#include "core/facade/Darivezu.h"

#include <concepts>

/// Both analytics pipelines: named events (see `AnalyticsHandler`) and schema records (see `AnalyticsManager`).
class NuCore::Darivezu::AnalyticsAccess : public Tracked {
public:
    using Handler = NuAnalytics::AnalyticsHandler;

    AnalyticsAccess(Handler& analyticsHandler, NuAnalytics::AnalyticsManager& analyticsManager)
        : m_analyticsHandler(analyticsHandler), m_analyticsManager(analyticsManager) {}

    /// Sends a named event with no parameter, one, or several: `{{Params::AMOUNT, 3}, {Params::CHOICE, "double"}}`.
    void SendEvent(const std::string& eventName) { m_analyticsHandler.SendEvent(eventName); }
    void SendEvent(const std::string& eventName, const std::string& paramName, const Json& paramVal) {
        m_analyticsHandler.SendEvent(eventName, paramName, paramVal);
    }
    void SendEvent(const std::string& eventName, const std::vector<Handler::Param>& moreParams) {
        m_analyticsHandler.SendEvent(eventName, moreParams);
    }

    /// Reports the start or the end of a level; the score may be `Handler::NO_SCORE`.
    void SendProgressionEvent(int levelNumber, int stageNumber, Handler::ProgressPhase progressPhase,
                              Handler::ProgressState progressState, int score) {
        m_analyticsHandler.SendProgressionEvent(levelNumber, stageNumber, progressPhase, progressState, score);
    }

    /// Tells the providers of named events that the player exists.
    void SetPlayerID(const std::string& playerID) { m_analyticsHandler.SetUserId(playerID); }

    /// Logs a closed record now.
    template <std::derived_from<NuAnalytics::ClosedSchema> T>
    void AddEvent(T schema) {
        m_analyticsManager.AddInstantEvent(schema);
    }

    /// Opens a record, unless one of its class is open.
    template <std::derived_from<NuAnalytics::OpenSchema> T>
    void AddEvent(T schema) {
        m_analyticsManager.AddOpenEvent(std::make_shared<T>(std::move(schema)));
    }

    /// Opens a record beside any others of its class, and returns its key.
    template <std::derived_from<NuAnalytics::OpenSchema> T>
    int AddEventWithKey(T schema) {
        return m_analyticsManager.AddOpenEventWithKey(std::make_shared<T>(std::move(schema)));
    }

    /// The open record, opened anew if need be; never null. A pause closes it, so ask again at each use.
    template <class T>
    std::shared_ptr<T> GetOrJoinEvent() {
        return m_analyticsManager.GetOpenOrJoinEvent<T>();
    }
    template <class T>
    std::shared_ptr<T> GetOrJoinEventWithKey(int key) {
        return m_analyticsManager.GetOpenOrJoinEventWithKey<T>(key);
    }

    /// Logs and drops the open record, if there is one.
    template <class T>
    void CloseEvent() {
        m_analyticsManager.CloseOpenEvent<T>();
    }
    template <class T>
    void CloseEventWithKey(int key) {
        m_analyticsManager.CloseOpenEventWithKey<T>(key);
    }

private:
    Handler& m_analyticsHandler;
    NuAnalytics::AnalyticsManager& m_analyticsManager;
};
