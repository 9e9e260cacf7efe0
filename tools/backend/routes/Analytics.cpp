#include "Routes.h"

#include <sstream>
#include <vector>

namespace Backend {

Document TakeAnalyticsEvents(const Call& call) {
    for (Document event : call.args.at("events").get<Document::array_t>()) {
        event["player_id"] = call.playerId;
        AppendLine(call.site.Directory() / "analytics_events.jsonl", event);
    }
    return Document::object();
}

Document TakeAnalyticsBatch(const Call& call) {
    // The objects follow one another with nothing between them. A malformed batch is refused whole.
    std::vector<Document> records;
    for (std::istringstream body(call.body); (body >> std::ws).peek() != EOF;)
        body >> records.emplace_back();
    for (const Document& record : records)
        AppendLine(call.site.Directory() / "analytics_records.jsonl", record);
    return Document::object();
}

} // namespace Backend
