#pragma once

#include "analytics/named/Provider.h"

#include <deque>

class Text;

namespace NuAnalytics {

/// Shows the events of the last ten seconds, newest first, on the canvas named "DebugPopupCanvas" if there is one.
/// For development: it takes part only when somebody registers it with the handler.
class AnalyticDebugProvider : public Provider {
public:
    static constexpr const char* NAME = "Debug";

    AnalyticDebugProvider() : Provider(NAME) {}

    /// Off at first.
    static void EnableOnScreenDebug(bool enabled) { s_activeScreenDebug = enabled; }

    void StartSession() override { Print("START SESSION"); }
    void FlushSession() override { Print("FLUSH SESSION"); }

protected:
    void LogAdEventInternal(const std::string& eventName) override { Print(eventName); }
    void LogEventInternal(const std::string& eventName, const Json& parameters) override;
    void LogErrorEventInternal(const std::string& eventName, const std::string& errorDescription) override;
    void StartTimedEventInternal(const std::string& eventName, const Json& parameters) override;
    void StopTimedEventInternal(const std::string& eventName) override { Print("STOP TIMED EVENT: " + eventName); }

private:
    struct Entry {
        double time;
        std::string line;
    };

    void Print(std::string line);
    Handle<Text> Display();

    static inline bool s_activeScreenDebug = false;

    std::deque<Entry> m_entries;
    Handle<Text> m_display;
};

} // namespace NuAnalytics
