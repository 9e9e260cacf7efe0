#pragma once

#include "analytics/named/AnalyticLocalStorage.h"
#include "analytics/named/Provider.h"

namespace NuAnalytics {

/// Sends named events to the game's own back end in batches. Those made before there is a player go to pages on disk
/// as they are made, and leave once the player exists.
class TarvoProvider : public Provider {
public:
    static constexpr const char* NAME = "Tarvo";
    static constexpr size_t MAX_CACHE_ENTRY_COUNT = 30;

    TarvoProvider();

    void StartSession() override { FlushCache(); }
    void FlushSession() override { FlushCache(); }

    /// While recording is off, only the events of the mandatory list are kept.
    void SetRecordAnalytics(bool log) { m_logEvents = log; }
    void SetMandatoryList(std::vector<std::string> mandatoryList) { m_tarvoList = std::move(mandatoryList); }
    bool IsEventOnTarvoMandatoryList(const std::string& eventName) const;

protected:
    void LogEventInternal(const std::string& eventName, const Json& parameters) override;

private:
    JsonTable CreateEvent(const std::string& eventName, const Json& parameters);
    void CacheEvent(const std::string& eventName, const Json& parameters);
    void FlushCache();

    AnalyticLocalStorage m_localStorage;
    JsonList m_eventCache;
    int m_order = 0;
    bool m_logEvents = true;
    std::vector<std::string> m_tarvoList;
};

} // namespace NuAnalytics
