#pragma once

#include "analytics/batch/BaseProvider.h"

#include <memory>
#include <typeindex>

namespace NuAnalytics {

/// The pipeline of schema records: keeps the game's session id and the open records, and hands finished records to
/// its providers. A pause logs and drops every open record, so ask for one again at each use rather than keeping it.
class AnalyticsManager {
public:
    /// The key of a record that could not be opened.
    static constexpr int NO_KEY = -1;

    /// Starts the session, registers the batch provider if the settings enable it now, and reports a new install.
    void Initialize(const std::string& userId);
    void RegisterProvider(std::unique_ptr<BaseProvider> provider);

    /// Makes a new session id, unless the last session ended at most two minutes ago.
    static void TryGenerateNewSessionID(bool fromPauseEvent);
    /// Notes that the session ends now.
    static void HandleSessionIDEnd();
    static const std::string& GetGameSessionID();

    /// Hands the record to every provider.
    void LogEvent(BaseSchema& schema);
    void AddInstantEvent(BaseSchema& schema) { LogEvent(schema); }

    /// Renews the record's join id and opens it; a record of its class that is open already stays in its place.
    void AddOpenEvent(std::shared_ptr<OpenSchema> schema);
    /// Renews the record's join id and opens it under a new key, which is returned.
    int AddOpenEventWithKey(std::shared_ptr<OpenSchema> schema);

    /// The open record, or null.
    template <class T>
    std::shared_ptr<T> GetOpenEvent() const {
        return Find<T>(m_openSchemas, typeid(T));
    }
    template <class T>
    std::shared_ptr<T> GetOpenEventWithKey(int key) const {
        return Find<T>(m_openKeySchemas, key);
    }

    /// The open record, or else a newly opened one that continues the last of its join key.
    template <class T>
    std::shared_ptr<T> GetOpenOrJoinEvent() {
        return FindOrJoin<T>(m_openSchemas, typeid(T));
    }
    template <class T>
    std::shared_ptr<T> GetOpenOrJoinEventWithKey(int key) {
        return FindOrJoin<T>(m_openKeySchemas, key);
    }

    /// Logs and drops the open record, if there is one.
    template <class T>
    void CloseOpenEvent() {
        Close<T>(m_openSchemas, typeid(T));
    }
    template <class T>
    void CloseOpenEventWithKey(int key) {
        Close<T>(m_openKeySchemas, key);
    }
    void CloseAnyOpenEvents();

    /// Closes every open record and has the providers send what they hold.
    void FlushSession();
    /// Tells the providers, ahead of everybody else, so that what is logged during a pause leaves as one batch.
    void AppSuspendHasBegun(bool suspend);
    /// Ends and flushes the session, or starts one.
    void DoOnApplicationPause(bool paused);
    void DoOnApplicationQuit() { FlushSession(); }

private:
    void TrySendPlayerInstallEvent();
    void SessionStartEvent();
    void SessionEndEvent();

    template <class T, class Records>
    static std::shared_ptr<T> Find(const Records& records, const typename Records::key_type& key) {
        const auto found = records.find(key);
        return found == records.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }

    template <class T, class Records>
    static std::shared_ptr<T> FindOrJoin(Records& records, const typename Records::key_type& key) {
        auto record = Find<T>(records, key);
        if (!record) {
            record = std::make_shared<T>();
            records[key] = record;
        }
        return record;
    }

    template <class T, class Records>
    void Close(Records& records, const typename Records::key_type& key) {
        if (const auto record = Find<T>(records, key)) {
            records.erase(key);
            LogEvent(*record);
        }
    }

    std::vector<std::unique_ptr<BaseProvider>> m_providersList;
    std::map<std::type_index, std::shared_ptr<OpenSchema>> m_openSchemas;
    std::map<int, std::shared_ptr<OpenSchema>> m_openKeySchemas;
    int m_openSchemaKeyIndex = 0;
};

} // namespace NuAnalytics
