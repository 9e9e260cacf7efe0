/*
 * Keeps each record as JSON text in a row of one SQLite table. Find and Save both go through Run,
 * which prepares, binds and steps a statement once. Save first looks up the stored row, because
 * the dates it gives depend on what was there; InTransaction groups several such calls.
 */
#include "Store.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace Backend {

Store::Store(const std::filesystem::path& file) : m_database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    // Owned before the result is checked, since SQLite usually hands out a handle even when
    // opening fails, and that must be closed too.
    m_database.reset(database);
    if (result != SQLITE_OK)
        throw std::runtime_error("cannot open " + file.string());
    Run("PRAGMA journal_mode = WAL");
    // With WAL, this setting may lose the last commits in a power cut but does not corrupt the
    // file.
    Run("PRAGMA synchronous = NORMAL");
    Run("CREATE TABLE IF NOT EXISTS records (kind TEXT, id TEXT, body TEXT NOT NULL, PRIMARY KEY (kind, id))");
}

std::optional<Document> Store::Find(const std::string& kind, const std::string& id) const {
    const auto body = Run("SELECT body FROM records WHERE kind = ? AND id = ?", {kind, id});
    if (!body)
        return std::nullopt;
    return std::make_optional(Document::parse(*body));
}

Document Store::Save(const std::string& kind, const std::string& id, Document record) {
    const int64_t now = Now();
    if (const auto stored = Find(kind, id)) {
        // The stored dates go in before the comparison, so that it weighs content alone. Dates
        // that the caller sent are overwritten.
        record["created_on"] = stored->at("created_on");
        record["updated_on"] = stored->at("updated_on");
        if (record == *stored)
            return record;
        // With 1000 stored, a save at 1000 gives 1001, and so does one at 900 after the clock was
        // set back.
        record["updated_on"] = std::max(now, stored->at("updated_on").get<int64_t>() + 1);
    } else {
        record["created_on"] = now;
        record["updated_on"] = now;
    }
    Run("REPLACE INTO records VALUES (?, ?, ?)", {kind, id, ToText(record)});
    return record;
}

void Store::InTransaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at once, so no other connection can write between the reads
    // and saves of `work`. Calls cannot nest: SQLite refuses a second BEGIN.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Unchecked, because some errors have rolled back already.
        sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<std::string> Store::Run(const char* sql, std::initializer_list<std::string> arguments) const {
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(m_database.get(), sql, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    int position = 0;
    for (const std::string& argument : arguments) {
        if (result == SQLITE_OK) {
            // The null destructor tells SQLite not to copy the text, so the arguments must outlive
            // the step below. Positions count from 1.
            result =
                sqlite3_bind_text(prepared, ++position, argument.data(), static_cast<int>(argument.size()), nullptr);
        }
    }
    if (result == SQLITE_OK)
        result = sqlite3_step(prepared);
    // The text belongs to the statement, so it is copied into the result before the statement is
    // finalised.
    if (result == SQLITE_ROW)
        return reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    if (result != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(m_database.get()));
    return std::nullopt;
}

} // namespace Backend
