/*
 * Drives the filling and writing of records from the key table of their class. A response is
 * either parsed at once or stored, with only a partial parse, until Populate finishes the work.
 * Writing a record out calls Populate first, so stored data is not missed. Clone joins the two
 * directions by writing one record to a table and parsing that into another.
 */
#include "server/records/ServerObjectBase.h"

#include "server/records/FieldValues.h"

#include <utility>

namespace NuServer {
namespace {

// Zero and false are real values and are written as they are; only these three kinds have an empty
// form that turns into null.
bool StandsForNull(const FieldType& type, const Json& value) {
    return (type.kind == FieldType::STRING && value.AsString().empty()) ||
           (type.kind == FieldType::TABLE && value.AsTable().IsEmpty()) ||
           (type.kind == FieldType::ARRAY && value.AsList().empty());
}

} // namespace

void ServerObjectBase::ParseResponse(const JsonTable& responseData, bool populateNow) {
    if (populateNow) {
        // Drops a response stored earlier, which a later Populate would otherwise apply over the
        // newer data.
        m_responseData.reset();
        ParseResponseInternal(responseData, false);
    } else {
        m_responseData = responseData;
        ParseResponePartial(responseData, false);
    }
}

void ServerObjectBase::Populate() {
    // The stored response is taken out before parsing, so a second call does nothing, and neither
    // does a call after a failed parse.
    if (const auto responseData = std::exchange(m_responseData, std::nullopt))
        ParseResponseInternal(*responseData, false);
}

void ServerObjectBase::Clone(ServerObjectBase& serverObject) {
    // Empty texts, tables and arrays of the source arrive as null and leave this record's fields
    // alone. Rows without a key are not carried over.
    ParseResponseInternal(serverObject.GenerateHashTable(false), true);
}

void ServerObjectBase::ParseResponseInternal(const JsonTable& responseData, bool initEmptyArrays) {
    ParseResponseForKeys(responseData, ServerObjectMappings::Of(*this).GetKeys(), initEmptyArrays);
}

// Keys without a row are skipped. A throw leaves the fields of earlier keys already changed.
void ServerObjectBase::ParseResponseForKeys(const JsonTable& responseData,
                                            const std::vector<std::string_view>& keysToParse, bool initEmptyArrays) {
    const ServerObjectMappings& mappings = ServerObjectMappings::Of(*this);
    for (const std::string_view key : keysToParse) {
        const auto* row = mappings.GetValue(key);
        if (const Json& value = responseData.Get(key); row && !value.IsNull())
            FieldValues::Parse(*row->type, row->Field(*this), value, initEmptyArrays);
    }
}

JsonTable ServerObjectBase::GenerateHashTable(bool onlyUploadableFields) {
    JsonTable table;
    PopulateHashTable(table, onlyUploadableFields);
    return table;
}

void ServerObjectBase::PopulateHashTable(JsonTable& table, bool onlyUploadableFields) {
    // Without this, a record whose parse was put off would write defaults for the fields not yet
    // filled.
    Populate();
    for (const auto& row : ServerObjectMappings::Of(*this).Rows()) {
        if (row.key.empty() || (onlyUploadableFields && !row.uploadable))
            continue;
        // The upload filter is passed down, so a nested record leaves out its own rows that are
        // not uploadable.
        Json value = FieldValues::TableForm(*row.type, row.Field(*this), onlyUploadableFields);
        table.Set(row.key, StandsForNull(*row.type, value) ? Json() : std::move(value));
    }
}

bool ServerObjectBase::IsNewer(const ServerObjectBase*) const {
    return true;
}

void ServerObjectBase::Initialise(const std::string&) {}

void ServerObjectBase::ParseResponePartial(const JsonTable&, bool) {}

std::string ServerObjectBase::GetObjectID() const {
    return {};
}

// Names no ids itself, but finishes the parse so that the fields can be read for them afterwards.
std::vector<std::string> ServerObjectBase::GetCacheDependecies() {
    Populate();
    return {};
}

} // namespace NuServer
