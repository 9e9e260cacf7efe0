#pragma once

#include "Document.h"

#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

namespace Backend {

/// The service's lasting state: JSON records by kind and id, in one SQLite file. Errors throw.
class Store {
public:
    explicit Store(const std::filesystem::path& file);

    /// The record as `Save` last returned it.
    std::optional<Document> Find(const std::string& kind, const std::string& id) const;

    /// Keeps the record and returns it with "created_on" and "updated_on" filled in. Clients ignore a copy that is not
    /// strictly newer than theirs, so every change raises "updated_on", even two within a millisecond; saving the same
    /// content again leaves it alone.
    Document Save(const std::string& kind, const std::string& id, Document record);

    /// Runs `work` so that all of its saves last or, if it throws or the service dies, none.
    void InTransaction(const std::function<void()>& work);

private:
    /// Runs one statement with bound arguments; returns the first column of its first row.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string> arguments = {}) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

} // namespace Backend
