/*
 * Decides for one provider which events get through. The public logging methods ask `CanSendEvent`
 * and then call their virtual counterpart, so a subclass receives only names that the two lists
 * allow.
 */
#include "analytics/named/Provider.h"

#include <algorithm>

namespace NuAnalytics {

void Provider::ClearLists() {
    m_whiteList.clear();
    m_blackList.clear();
}

bool Provider::IsEventOnWhiteList(const std::string& eventName) const {
    return std::ranges::count(m_whiteList, eventName) > 0;
}

bool Provider::IsEventOnBlackList(const std::string& eventName) const {
    return std::ranges::count(m_blackList, eventName) > 0;
}

bool Provider::CanSendEvent(const std::string& eventName) const {
    // With the allow-list {a, b} and the block-list {b}, a passes, b is stopped by the block-list
    // and c by the allow-list. With both lists empty everything passes.
    return (m_whiteList.empty() || IsEventOnWhiteList(eventName)) && !IsEventOnBlackList(eventName);
}

void Provider::LogEvent(const std::string& eventName, const Json& parameters) {
    if (CanSendEvent(eventName))
        LogEventInternal(eventName, parameters);
}

void Provider::LogAdEvent(const std::string& eventName) {
    if (CanSendEvent(eventName))
        LogAdEventInternal(eventName);
}

void Provider::LogErrorEvent(const std::string& eventName, const std::string& errorDescription) {
    if (CanSendEvent(eventName))
        LogErrorEventInternal(eventName, errorDescription);
}

void Provider::StartTimedEvent(const std::string& eventName, const Json& parameters) {
    if (CanSendEvent(eventName))
        StartTimedEventInternal(eventName, parameters);
}

void Provider::StopTimedEvent(const std::string& eventName) {
    // Judged by the lists of this moment, not those at the start: if the name was blocked in
    // between, the service is not told of the end.
    if (CanSendEvent(eventName))
        StopTimedEventInternal(eventName);
}

} // namespace NuAnalytics
