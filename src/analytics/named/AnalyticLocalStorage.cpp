#include "analytics/named/AnalyticLocalStorage.h"

#include "core/utils/JsonSerializer.h"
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

} // namespace

void AnalyticLocalStorage::Init() {
    m_numPages = std::max(Preferences::GetInt(PREFS_KEY), 0);
    NuGameSettings::GameSettingsEvents::GameSettingsUpdated.Add(this, &AnalyticLocalStorage::GotUserID);
}

void AnalyticLocalStorage::SaveEvents(const JsonList& records) {
    const auto text = JsonSerializer::JsonEncode(records);
    if (text && Files::Write(PagePath(m_numPages), *text))
        SetNumPages(m_numPages + 1);
}

void AnalyticLocalStorage::GotUserID() {
    for (int page = 0; page < m_numPages; ++page) {
        const Json records = JsonSerializer::JsonDecode(Files::Read(PagePath(page)).value_or(""));
        if (records.IsList())
            ServerAnalytics::Send(ServerAnalytics::AnalyticsOptions(records.AsList(), false), nullptr, nullptr);
        Files::Remove(PagePath(page));
    }
    SetNumPages(0);
}

void AnalyticLocalStorage::SetNumPages(int numPages) {
    m_numPages = numPages;
    Preferences::SetInt(PREFS_KEY, numPages);
}

} // namespace NuAnalytics
