/*
 * Shows analytics events as lines of text on the screen. Each event becomes one line for Print,
 * which keeps a list with the newest first and rewrites the whole display from it. The list ages
 * only when a line is printed, so old lines stay on show until the next event.
 */
#include "analytics/named/AnalyticDebugProvider.h"

#include "platform/content/Template.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace NuAnalytics {
namespace {

constexpr double ENTRY_LIFE_SECONDS = 10;

} // namespace

void AnalyticDebugProvider::LogEventInternal(const std::string& eventName, const Json& parameters) {
    std::string line = eventName;
    // An event level_up with the one parameter level of 3 reads "level_up:- level = 3"; strings
    // appear without quotes.
    if (parameters.IsTable())
        for (const auto& [key, value] : parameters.AsTable())
            line += fmt::format(":- {} = {}", key, value.IsString() ? value.AsString() : value.Dump());
    Print(std::move(line));
}

void AnalyticDebugProvider::LogErrorEventInternal(const std::string& eventName, const std::string& errorDescription) {
    Print(fmt::format("ERROR EVENT: {}, {}", eventName, errorDescription));
}

void AnalyticDebugProvider::StartTimedEventInternal(const std::string& eventName, const Json& parameters) {
    LogEvent("START TIMED EVENT: " + eventName, parameters);
}

void AnalyticDebugProvider::Print(std::string line) {
    if (!s_activeScreenDebug)
        return;
    const double now = Time::RealNow();
    m_entries.push_front({now, std::move(line)});
    std::erase_if(m_entries, [now](const Entry& entry) { return now - entry.time >= ENTRY_LIFE_SECONDS; });

    if (const Handle<Text> display = Display()) {
        std::string text;
        for (const Entry& entry : m_entries)
            text += entry.line + '\n';
        display->SetText(std::move(text));
    }
}

Handle<Text> AnalyticDebugProvider::Display() {
    // Looked up on demand, since the canvas may not exist at the first event. Until it does, the
    // handle stays empty, lines still gather in m_entries, and the next Print tries again.
    if (!m_display) {
        if (const auto canvas = SceneObject::FindNamed("DebugPopupCanvas"))
            m_display = Template("UI/AnalyticsDebug").Instantiate(canvas)->GetComponent<Text>();
    }
    return m_display;
}

} // namespace NuAnalytics
