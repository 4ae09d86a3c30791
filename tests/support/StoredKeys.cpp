/*
 * Reads a preferences-style table straight from its SQLite file, through a read-only connection of
 * its own that lasts for one call.
 */
#include "support/StoredKeys.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <regex>

namespace QuillmereGames::Fernhollow::Testing {

std::vector<std::string> KeysNaming(const std::filesystem::path& file, const char* table, const std::string& user) {
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement keys(database, fmt::format("SELECT key FROM {} ORDER BY key", table));
    // The user must stand as a whole part between slashes or underscores: for "u1",
    // "db_users/u1/save" matches and "users/u12" does not. It enters the pattern unescaped, so it
    // must hold no regex characters.
    const std::regex naming("(.*[/_])?" + user + "([/_].*)?");
    std::vector<std::string> found;
    while (keys.executeStep())
        if (std::regex_match(keys.getColumn(0).getString(), naming))
            found.push_back(keys.getColumn(0).getString());
    return found;
}

std::map<std::string, std::string> StoredEntries(const std::filesystem::path& file, const char* table) {
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement entries(database, fmt::format("SELECT key, value FROM {}", table));
    std::map<std::string, std::string> found;
    while (entries.executeStep())
        found[entries.getColumn(0).getString()] = entries.getColumn(1).getString();
    return found;
}

} // namespace QuillmereGames::Fernhollow::Testing
