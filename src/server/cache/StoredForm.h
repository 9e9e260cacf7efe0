#pragma once

#include "server/records/ServerObjectBase.h"

#include <functional>

/// Records and free values as nodes of the cache file's MS-NRBF graph. The readers throw JsonError for a node that
/// is not what they expect.
namespace NuServer::StoredForm {

/// A map from text, built entry by entry.
class MapBuilder {
public:
    void Add(const std::string& key, Json node);
    /// The node of the entries added.
    Json Take();

private:
    JsonList m_keys, m_values;
};

/// Visits the entries of a map node in order; a null node has none.
void ReadMap(const Json& node, const std::function<void(const std::string& key, const Json& value)>& visit);

/// Any JSON value; its tables become maps.
Json WriteValue(const Json& value);
Json ReadValue(const Json& node);

/// A record as an instance of its class, with a member for each row of its key table.
Json WriteRecord(ServerObjectBase& record);
/// Fills a record from an instance of its own class. A field without a member keeps its default.
void ReadRecord(ServerObjectBase& record, const Json& node);

/// Throws unless the node is an instance of the class.
void ExpectClass(const Json& node, std::string_view className);

} // namespace NuServer::StoredForm
