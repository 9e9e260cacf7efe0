#pragma once

#include "analytics/schemas/AnalyticParameterTypes.h"
#include "platform/storage/JsonAs.h"

#include <map>

namespace NuAnalytics {

namespace Key = AnalyticParameterTypes;

/// One structured analytics record: an event name and typed values under fixed keys. Every record starts with the
/// time, the session and the device's ids, so none can be built before the back-end client has been registered.
class BaseSchema {
public:
    virtual ~BaseSchema() = default;

    const std::string& EventName() const { return m_eventName; }

    /// Stamps the record as logged at this moment.
    virtual void ApplySpecialParams();

    /// The stamped record: a copy, the table itself, and its JSON text.
    JsonTable GetDataHastable() { return GetDataDictionary(); }
    const JsonTable& GetDataDictionary();
    std::string GetDataDictionaryAsJson();

protected:
    explicit BaseSchema(std::string eventName);

    /// Stores the value, unless it is null or not exactly of the key's kind.
    void SetDictValue(const Key::BaseParameterType& key, Json value);
    /// Stores the text unless it is empty.
    void SetOptionalText(const Key::BaseParameterType& key, const std::string& text);
    /// The stored value; `V`'s default when there is none of that kind.
    template <class V>
    V GetDictValue(const Key::BaseParameterType& key) const {
        const Json& value = m_dataDict.Get(key.Name());
        return value.GetKind() == Json(V{}).GetKind() ? JsonAs<V>(value) : V{};
    }

private:
    std::string m_eventName;
    JsonTable m_dataDict;
};

/// A record that is logged as soon as it is added.
class ClosedSchema : public BaseSchema {
protected:
    using BaseSchema::BaseSchema;
};

/// A record that collects values until it is closed. A pause closes every open record, so one happening may be logged
/// in pieces; the pieces carry the same join id.
class OpenSchema : public BaseSchema {
public:
    void ApplySpecialParams() override;

    /// Starts a new happening: gives this record's join key a new join id.
    void SetAsNewInstance();

protected:
    using BaseSchema::BaseSchema;

    virtual bool RequiresJoinKey() const { return true; }
    /// What the pieces of one happening have in common; empty when that is not known yet.
    virtual std::string GetUniqueKeyForJoin() const = 0;

private:
    static inline std::map<std::string, std::string> s_jointKeys;
};

} // namespace NuAnalytics
