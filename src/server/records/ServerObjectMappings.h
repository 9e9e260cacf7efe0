#pragma once

#include "server/records/FieldType.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace NuServer {

/// The key table of one record class: which key of the back end belongs to which field.
///
///     void Level::AddMappings(ServerObjectMappings& keys) const {
///         ServerObjectDocument::AddMappings(keys);
///         keys.Add({
///             {"client_id", "clientID", &Level::clientID}, // key, field name, field
///             {"name", &Level::name},                      // the field is named as its key
///             {"status", &Level::status, UPLOADABLE},
///             {NO_KEY, "price", &Level::price},            // kept in the cache file only
///         });
///     }
///
/// A field is a bool, int, int64_t, float, double, std::string, JsonTable, a std::shared_ptr to a record, or a
/// std::vector or std::map<std::string, ...> of those. An empty text, table or array stands for null.
class ServerObjectMappings {
public:
    /// One row of the table.
    class MapObject {
    public:
        template <class R, class F>
        MapObject(const char* serverKey, const char* fieldName, F R::*field, bool isUploadable = false)
            : key(serverKey), name(fieldName), type(&FieldTypeOf<F>::TYPE), uploadable(isUploadable),
              m_member(reinterpret_cast<Member>(static_cast<F ServerObjectBase::*>(field))), m_locate(Locate<F>) {}

        template <class R, class F>
        MapObject(const char* serverKey, F R::*field, bool isUploadable = false)
            : MapObject(serverKey, serverKey, field, isUploadable) {}

        /// The address of this row's field in a record of the table's class.
        void* Field(ServerObjectBase& record) const { return m_locate(record, m_member); }

        std::string_view key;
        std::string_view name;
        const FieldType* type;
        bool uploadable;

    private:
        using Member = char ServerObjectBase::*;

        template <class F>
        static void* Locate(ServerObjectBase& record, Member member) {
            return &(record.*reinterpret_cast<F ServerObjectBase::*>(member));
        }

        Member m_member;
        void* (*m_locate)(ServerObjectBase&, Member);
    };

    /// The table of the record's class, built by its `AddMappings` on first use and kept for the process.
    static const ServerObjectMappings& Of(const ServerObjectBase& record);

    /// Appends rows. The first row of a key wins.
    void Add(std::initializer_list<MapObject> rows);

    /// Every row, in the order added.
    const std::vector<MapObject>& Rows() const { return m_rows; }
    /// The keys that the back end speaks, in row order.
    std::vector<std::string_view> GetKeys() const;
    /// The row of a key, or null.
    const MapObject* GetValue(std::string_view serverKey) const;
    /// Whether the key belongs to the upload form.
    bool GetUploadable(std::string_view serverKey) const;

private:
    std::vector<MapObject> m_rows;
};

} // namespace NuServer
