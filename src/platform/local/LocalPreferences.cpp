#include "platform/local/LocalPreferences.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace QuillmereGames::Fernhollow::Platform {

LocalPreferences::LocalPreferences(const std::filesystem::path& file)
    : database(OpenSqliteFile(file, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT)")) {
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

void LocalPreferences::DeleteKey(const std::string& key) {
    const std::lock_guard lock(mutex);
    SQLite::Statement remove(*database, "DELETE FROM preferences WHERE key = ?");
    remove.bind(1, key);
    WriteToSqliteFile(*database, remove);
    values.erase(key);
}

} // namespace QuillmereGames::Fernhollow::Platform
