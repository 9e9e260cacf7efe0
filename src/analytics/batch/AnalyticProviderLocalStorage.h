#pragma once

#include "platform/storage/Json.h"

namespace NuAnalytics {

/// Schema records kept in a save bucket until the next batch takes them along.
class AnalyticProviderLocalStorage {
public:
    /// Reads how many are stored.
    void Initialise();

    /// Stores the records after those already there.
    void SaveEvents(const std::vector<JsonTable>& events);

    /// The stored records in order, without any that are damaged; `clear` forgets them all.
    std::vector<JsonTable> GetAllEventsFromStorage(bool clear);
    std::vector<JsonTable> GetAllEvents(bool clear) { return GetAllEventsFromStorage(clear); }

private:
    void SetNumPages(int numPages);

    int m_numPages = 0;
};

} // namespace NuAnalytics
