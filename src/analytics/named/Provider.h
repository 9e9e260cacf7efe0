#pragma once

#include "analytics/named/AnalyticsHandler.h"

namespace NuAnalytics {

/// One destination of named events. A subclass overrides what its service has a use for; the rest does nothing.
class Provider {
public:
    virtual ~Provider() = default;

    /// What the settings' sampling lists call this provider.
    const std::string& GetName() const { return m_providerName; }

    virtual void SetUserId(const std::string& userId) { m_userId = userId; }
    virtual void StartSession() {}
    virtual void FlushSession() {}
    virtual void SendProgressionEvent(int /*levelNumber*/, int /*stageNumber*/, AnalyticsHandler::ProgressPhase,
                                      AnalyticsHandler::ProgressState, int /*score*/) {}

    /// An empty list is no list. Names match exactly.
    void SetWhiteList(std::vector<std::string> events) { m_whiteList = std::move(events); }
    void SetBlackList(std::vector<std::string> events) { m_blackList = std::move(events); }
    void ClearLists();
    bool IsEventOnWhiteList(const std::string& eventName) const;
    bool IsEventOnBlackList(const std::string& eventName) const;
    /// Whether the name is on the allow-list, if there is one, and off the block-list.
    bool CanSendEvent(const std::string& eventName) const;

    /// Each passes the event to the service when `CanSendEvent` allows.
    void LogEvent(const std::string& eventName, const Json& parameters);
    void LogAdEvent(const std::string& eventName);
    void LogErrorEvent(const std::string& eventName, const std::string& errorDescription);
    void StartTimedEvent(const std::string& eventName, const Json& parameters);
    void StopTimedEvent(const std::string& eventName);

protected:
    explicit Provider(std::string providerName) : m_providerName(std::move(providerName)) {}

    virtual void LogAdEventInternal(const std::string& /*eventName*/) {}
    virtual void LogEventInternal(const std::string& /*eventName*/, const Json& /*parameters*/) {}
    virtual void LogErrorEventInternal(const std::string& /*eventName*/, const std::string& /*errorDescription*/) {}
    virtual void StartTimedEventInternal(const std::string& /*eventName*/, const Json& /*parameters*/) {}
    virtual void StopTimedEventInternal(const std::string& /*eventName*/) {}

    std::string m_userId;

private:
    std::string m_providerName;
    std::vector<std::string> m_whiteList;
    std::vector<std::string> m_blackList;
};

} // namespace NuAnalytics
