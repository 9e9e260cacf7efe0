/*
 * Keeps a queue of JSON records in numbered save slots: slots 0 to m_numPages - 1 are in use, and
 * the count is saved beside them. Initialise has to load that count first, since the other methods
 * take it as the end of the queue. New records go in at the end, and sent ones leave from the
 * front.
 */
#include "analytics/batch/AnalyticProviderLocalStorage.h"

#include "core/facade/CoreAccess.h"
#include "core/save/Buckets.h"
#include "core/utils/JsonSerializer.h"

#include <algorithm>

namespace NuAnalytics {

using NuCore::Utils::JsonSerializer;
using Bucket = NuCore::SaveData::BucketAnalyticsProviderLocalStorage;

void AnalyticProviderLocalStorage::Initialise() {
    m_numPages = Darivezu::Core()->GetInt(Bucket::ITEM_COUNT, 0);
}

void AnalyticProviderLocalStorage::SaveEvents(const std::vector<JsonTable>& events) {
    int index = m_numPages;
    for (const JsonTable& event : events) {
        // With 1999 stored and three new records, the first goes to slot 1999 and the other two
        // are dropped.
        if (index >= MAX_STORED)
            break;
        // A record that fails to encode still takes a slot, so the numbering has no gaps.
        Darivezu::Core()->SetString(Bucket::ITEM_JSON, JsonSerializer::JsonEncode(event).value_or(""),
                                    std::to_string(index++));
    }
    SetNumPages(index);
}

std::vector<JsonTable> AnalyticProviderLocalStorage::GetAllEventsFromStorage(bool clear) {
    std::vector<JsonTable> events;
    for (int index = 0; index < m_numPages; ++index) {
        const Json event =
            JsonSerializer::JsonDecode(Darivezu::Core()->GetString(Bucket::ITEM_JSON, "", std::to_string(index)));
        if (event.IsTable() && !event.AsTable().IsEmpty())
            events.push_back(event.AsTable());
    }
    if (clear)
        SetNumPages(0);
    return events;
}

void AnalyticProviderLocalStorage::RemoveFirst(int count) {
    count = std::clamp(count, 0, m_numPages);
    // With 5 stored and 3 to remove, slots 3 and 4 move to 0 and 1, and KeepFirst(2) deletes 2 to
    // 4. Going upwards, each slot is read before it is overwritten.
    for (int index = count; index < m_numPages; ++index) {
        const std::string item = Darivezu::Core()->GetString(Bucket::ITEM_JSON, "", std::to_string(index));
        Darivezu::Core()->SetString(Bucket::ITEM_JSON, item, std::to_string(index - count));
    }
    KeepFirst(m_numPages - count);
}

void AnalyticProviderLocalStorage::KeepFirst(int count) {
    count = std::clamp(count, 0, m_numPages);
    for (int index = count; index < m_numPages; ++index)
        Darivezu::Core()->DeleteKey(Bucket::ITEM_JSON, std::to_string(index));
    SetNumPages(count);
}

void AnalyticProviderLocalStorage::SetNumPages(int numPages) {
    m_numPages = numPages;
    Darivezu::Core()->SetInt(Bucket::ITEM_COUNT, numPages);
}

} // namespace NuAnalytics
