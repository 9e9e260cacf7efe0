#pragma once

#include "platform/scene/Handle.h"
#include "platform/storage/Json.h"

namespace NuAnalytics {

/// Batches of named events that were made before the player existed, kept as numbered page files.
class AnalyticLocalStorage : public Tracked {
public:
    static constexpr const char* PREFS_KEY = "num_analytics_pages";
    static constexpr const char* SAVE_FILE = "cached_analytics_";

    /// Picks up the pages of earlier runs, and from now on calls `GotUserID` at every fresh settings document:
    /// one of those can only arrive once there is a player.
    void Init();

    /// Writes the records as the next page. A page that cannot be written is lost and not counted.
    void SaveEvents(const JsonList& records);

    /// Queues every page as a request of its own and deletes it. Damaged pages are deleted unsent.
    void GotUserID();

private:
    void SetNumPages(int numPages);

    int m_numPages = 0;
};

} // namespace NuAnalytics
