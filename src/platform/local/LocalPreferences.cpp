#include "platform/local/LocalPreferences.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Platform {

LocalPreferences::LocalPreferences(const std::filesystem::path& file)
    : database(OpenSqliteFile(file, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT)")) {
    // Every commit is merged into the file at once, so that a damaged journal after a kill takes back one commit at
    // most, and not all since the journal last filled up (about 4 MB, some 130 autosaves).
    database->exec("PRAGMA wal_autocheckpoint = 1");
    SQLite::Statement rows(*database, "SELECT key, value FROM preferences");
    while (rows.executeStep())
        values[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
}

LocalPreferences::~LocalPreferences() = default;

std::optional<std::string> LocalPreferences::Find(const std::string& key) const {
    const std::lock_guard lock(mutex);
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void LocalPreferences::SetString(const std::string& key, const std::string& value) {
    const std::lock_guard lock(mutex);
    if (const auto found = values.find(key); found != values.end() && found->second == value)
        return;
    SQLite::Statement store(*database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    store.bind(1, key);
    store.bind(2, value);
    WriteToSqliteFile(*database, store);
    values[key] = value;
}

void LocalPreferences::Together(const std::function<void()>& changes) {
    const std::lock_guard lock(mutex);
    if (grouping)
        return changes();
    auto kept = values;
    try {
        const Engine::Finally ungroup([this] { grouping = false; });
        SQLite::Transaction transaction(*database);
        grouping = true;
        changes();
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        values = std::move(kept);
        throw Engine::Error(fmt::format("Cannot write {}: {}. The disk may be full or read-only.",
                                        database->getFilename(), error.what()));
    } catch (...) {
        values = std::move(kept);
        throw;
    }
}

void LocalPreferences::DeleteKey(const std::string& key) {
    const std::lock_guard lock(mutex);
    SQLite::Statement remove(*database, "DELETE FROM preferences WHERE key = ?");
    remove.bind(1, key);
    WriteToSqliteFile(*database, remove);
    values.erase(key);
}

} // namespace QuillmereGames::Fernhollow::Platform
