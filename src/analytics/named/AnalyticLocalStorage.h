#pragma once

#include "analytics/KeptRecords.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

#include <set>

namespace NuAnalytics {

/// Batches of named events that were made before the player existed, kept as numbered page files. The files are the
/// record of what is kept: a page leaves only once the back end has taken it or refused it for good, and the count is
/// found from them.
class AnalyticLocalStorage : public Tracked {
public:
    static constexpr const char* PREFS_KEY = "num_analytics_pages";
    static constexpr const char* SAVE_FILE = "cached_analytics_";

    /// Picks up the pages of earlier runs, and from now on calls `GotUserID` at every fresh settings document:
    /// one of those can only arrive once there is a player.
    void Init();

    /// Adds the record to the page being filled and writes that page at once, so that no record made without a
    /// player is lost to a kill; the page is synced to the disk only when it closes. A page takes the lowest number
    /// that no page on disk has, and is closed once it holds `pageSize`; one that cannot be written is lost.
    void SaveEvent(JsonTable record, size_t pageSize);
    /// Closes the page being filled, if any, and syncs it: the next record starts a page of its own.
    void ClosePage();

    /// Sends every page as a request of its own, unless the wait after a failure lasts, and deletes each once the back
    /// end has taken it or refused it for good; after a failure that may pass they are sent again. A damaged page is
    /// deleted unsent; one that cannot be read now is kept for the next time.
    void GotUserID();

private:
    /// Stores how many pages are on disk; the count is only told, and every page that is there is sent.
    void CountPages();
    void WriteOpenPage(Files::Durability durability) const;
    void SendPages();
    void PageEnded(int page, bool mayGo);

    int m_openPageNumber = 0;
    JsonList m_openPage; ///< The records of the page being filled, which is page `m_openPageNumber`.
    std::set<int> m_pagesOnTheirWay;
    KeptRecords m_kept{"a page of named events", [this] { SendPages(); }};
};

} // namespace NuAnalytics
