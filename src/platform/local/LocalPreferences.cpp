#include "platform/local/LocalPreferences.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Platform {

namespace {

constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT)";

/// A name beside the file that neither it nor its journal has yet.
std::filesystem::path NameToKeep(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::filesystem::path kept = file;
        kept.replace_filename(fmt::format("{}.damaged{}{}", file.stem().string(),
                                          number == 1 ? "" : fmt::format("-{}", number), file.extension().string()));
        const auto exists = [&](const char* suffix) { return std::filesystem::exists(kept.string() + suffix); };
        if (!exists("") && !exists("-wal") && !exists("-shm"))
            return kept;
    }
}

} // namespace

LocalPreferences::LocalPreferences(const std::filesystem::path& file, const std::function<bool()>& mayStartAfresh) {
    try {
        Load(file);
    } catch (const DamagedFileError& damage) {
        if (!mayStartAfresh || !mayStartAfresh())
            throw;
        damagedFileKept = SetAside(file);
        Engine::Log::Error(fmt::format("{} It is kept as {}, and the preferences start afresh.", damage.what(),
                                       damagedFileKept.string()));
        Load(file);
    }
}

void LocalPreferences::Load(const std::filesystem::path& file) {
    auto opened = OpenSqliteFile(file, SCHEMA);
    // Every commit is merged into the file at once, so that a damaged journal after a kill takes back one commit at
    // most, and not all since the journal last filled up (about 4 MB, some 130 autosaves).
    opened->exec("PRAGMA wal_autocheckpoint = 1");
    std::map<std::string, std::string> read;
    try {
        SQLite::Statement rows(*opened, "SELECT key, value FROM preferences");
        while (rows.executeStep())
            read[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
    } catch (const SQLite::Exception& error) {
        throw Engine::Error(fmt::format("Cannot read {}: {}", file.string(), error.what()));
    }
    database = std::move(opened);
    values = std::move(read);
}

std::filesystem::path LocalPreferences::SetAside(const std::filesystem::path& file) {
    std::filesystem::path kept = NameToKeep(file);
    // The journal goes first: a kill halfway must not leave it beside a new file, which would take its pages.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const std::filesystem::path from = file.string() + suffix;
        std::error_code problem;
        if (std::filesystem::exists(from, problem))
            std::filesystem::rename(from, kept.string() + suffix, problem);
        if (problem)
            throw Engine::Error(fmt::format("Cannot move the damaged file {} aside: {}. Nothing was deleted.",
                                            from.string(), problem.message()));
    }
    return kept;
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

std::vector<std::string> LocalPreferences::KeysStartingWith(const std::string& prefix) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> keys;
    for (auto entry = values.lower_bound(prefix); entry != values.end() && entry->first.starts_with(prefix); ++entry)
        keys.push_back(entry->first);
    return keys;
}

void LocalPreferences::DeleteKey(const std::string& key) {
    const std::lock_guard lock(mutex);
    SQLite::Statement remove(*database, "DELETE FROM preferences WHERE key = ?");
    remove.bind(1, key);
    WriteToSqliteFile(*database, remove);
    values.erase(key);
}

} // namespace QuillmereGames::Fernhollow::Platform
