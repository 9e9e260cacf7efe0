#pragma once

#include "platform/storage/Json.h"

namespace NuAnalytics {

/// Schema records kept in a save bucket, which reaches the disk with the save data, until their batch has been sent.
class AnalyticProviderLocalStorage {
public:
    /// Reads how many are stored.
    void Initialise();

    /// They wait here for as long as the game has no address to send them to, so that many are kept at most: the
    /// store is written with every save of the player's data.
    static constexpr int MAX_STORED = 2000;

    /// Stores the records after those already there, as far as `MAX_STORED` allows.
    void SaveEvents(const std::vector<JsonTable>& events);

    /// The stored records in order, without any that are damaged; `clear` forgets them all.
    std::vector<JsonTable> GetAllEventsFromStorage(bool clear);
    std::vector<JsonTable> GetAllEvents(bool clear) { return GetAllEventsFromStorage(clear); }
    /// How many are stored, the damaged among them.
    int Count() const { return m_numPages; }
    /// Forgets the first `count`, and moves the rest up.
    void RemoveFirst(int count);
    /// Forgets all but the first `count`.
    void KeepFirst(int count);

private:
    void SetNumPages(int numPages);

    int m_numPages = 0;
};

} // namespace NuAnalytics
