/*
 * Keeps event records as numbered page files until the back end has answered for them. New records
 * gather in one open page in memory, whose file is rewritten at each addition until the page is
 * full or gets closed. A settings update closes that page, then walks the directory and sends each
 * page that is not already on its way. The answer comes back to `PageEnded`, which deletes the
 * file or leaves it for another round.
 */
#include "analytics/named/AnalyticLocalStorage.h"

#include "core/utils/JsonSerializer.h"
#include "platform/device/Log.h"
#include "platform/math/Format.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "server/requests/ServerAnalytics.h"
#include "settings/GameSettingsEvents.h"

#include <algorithm>

namespace NuAnalytics {

using NuCore::Utils::JsonSerializer;
using NuServer::ServerAnalytics;

namespace {

std::filesystem::path PagePath(int page) {
    return DataDirectory::Persistent() / (AnalyticLocalStorage::SAVE_FILE + std::to_string(page));
}

/// The number of a page file's name; -1 for any other name.
int PageNumber(const std::string& name) {
    const std::string_view prefix = AnalyticLocalStorage::SAVE_FILE;
    const std::optional<int> page =
        name.starts_with(prefix) ? ParseInt(std::string_view(name).substr(prefix.size())) : std::nullopt;
    // Rebuilding the name from the number refuses other spellings: "cached_analytics_7" gives 7
    // and matches, while a name ending in "07" could at best rebuild as "cached_analytics_7" and
    // yields -1.
    return page && *page >= 0 && PagePath(*page).filename() == name ? *page : -1;
}

/// The numbers of the page files that are there, in order.
std::vector<int> PagesOnDisk() {
    std::vector<int> pages;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(DataDirectory::Persistent(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (const int page = PageNumber(entry->path().filename().string()); page >= 0 && entry->is_regular_file(error))
            pages.push_back(page);
    }
    std::ranges::sort(pages);
    return pages;
}

/// The lowest number that no page on disk has.
int FreePageNumber() {
    // Relies on the ascending order of `PagesOnDisk`: with pages 0, 1 and 3 the loop stops at 3
    // and returns 2.
    int free = 0;
    for (const int page : PagesOnDisk()) {
        if (page != free)
            break;
        ++free;
    }
    return free;
}

} // namespace

void AnalyticLocalStorage::Init() {
    CountPages();
    NuGameSettings::GameSettingsEvents::GameSettingsUpdated.Add(this, &AnalyticLocalStorage::GotUserID);
}

// A kill, which the page must outlive, loses nothing that the operating system has; a sync is for a power cut, and
// comes once, when the page closes.
void AnalyticLocalStorage::SaveEvent(JsonTable record, size_t pageSize) {
    // The number is picked only for a page's first record. Once written, the page's own file
    // occupies that number, so asking again would move the page to another file.
    if (m_openPage.empty())
        m_openPageNumber = FreePageNumber();
    m_openPage.emplace_back(std::move(record));
    if (m_openPage.size() >= pageSize)
        ClosePage();
    else
        WriteOpenPage(Files::Durability::KILL);
}

void AnalyticLocalStorage::ClosePage() {
    if (m_openPage.empty())
        return;
    WriteOpenPage(Files::Durability::POWER_CUT);
    m_openPage.clear();
    CountPages();
}

void AnalyticLocalStorage::WriteOpenPage(Files::Durability durability) const {
    if (const auto text = JsonSerializer::JsonEncode(m_openPage))
        Files::Write(PagePath(m_openPageNumber), *text, durability);
}

void AnalyticLocalStorage::GotUserID() {
    if (m_kept.MaySend())
        SendPages();
}

void AnalyticLocalStorage::SendPages() {
    // Must come first: a record added later to a page already sent would be deleted with it in
    // `PageEnded`, without having been sent.
    ClosePage();
    for (const int page : PagesOnDisk()) {
        if (m_pagesOnTheirWay.contains(page))
            continue;
        const std::filesystem::path path = PagePath(page);
        const auto text = Files::Read(path);
        if (!text) {
            Log::Warning("Cannot read {}; it is kept for later", path.string());
            continue;
        }
        const Json records = JsonSerializer::JsonDecode(*text);
        if (!records.IsList() || records.AsList().empty()) {
            Files::Remove(path);
            continue;
        }
        // Marked before the request goes out, so that even an immediate answer finds the mark to
        // erase.
        m_pagesOnTheirWay.insert(page);
        auto [failed, taken] = m_kept.Answers([this, page](bool mayGo) { PageEnded(page, mayGo); });
        ServerAnalytics::SendKept(ServerAnalytics::AnalyticsOptions(records.AsList(), false), std::move(failed),
                                  std::move(taken));
    }
    CountPages();
}

void AnalyticLocalStorage::PageEnded(int page, bool mayGo) {
    // The mark goes whatever the answer, otherwise a page that stays on disk would be skipped by
    // every later `SendPages`.
    m_pagesOnTheirWay.erase(page);
    if (mayGo)
        Files::Remove(PagePath(page));
    CountPages();
}

void AnalyticLocalStorage::CountPages() {
    Preferences::SetInt(PREFS_KEY, static_cast<int>(PagesOnDisk().size()));
}

} // namespace NuAnalytics
