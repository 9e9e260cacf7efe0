#include "server/queue/Request.h"

#include "server/records/WireValues.h"

namespace NuServer {

JsonTable RequestData::GenerateHashTable() const {
    return {{"args", args}, {"time", time}, {"uri", Wire::TextOrNull(uri)}};
}

std::string RequestData::GetJson() const {
    return Json(GenerateHashTable()).Dump();
}

void RequestData::FromHashtable(const JsonTable& table) {
    if (table.Get("time").GetKind() != Json::Kind::Long)
        throw JsonError("expected the time of a request");
    args = table.Get("args").IsTable() ? table.Get("args").AsTable() : JsonTable();
    time = table.Get("time").AsLong();
    uri = Wire::LenientText(table.Get("uri"));
}

} // namespace NuServer
