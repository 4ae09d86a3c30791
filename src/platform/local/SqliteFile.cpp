#include "platform/local/SqliteFile.h"

#include "engine/base/Errors.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Platform {

std::unique_ptr<SQLite::Database> OpenSqliteFile(const std::filesystem::path& file, const char* schema) {
    constexpr int BUSY_TIMEOUT_MS = 2000;
    try {
        std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
        auto database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                           BUSY_TIMEOUT_MS);
        // A commit does not wait for the disk: a power cut can take back the last ones, but cannot damage the file.
        database->exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
        database->exec(schema);
        return database;
    } catch (const std::exception& error) {
        throw Engine::Error(fmt::format("Cannot open {}: {}", file.string(), error.what()));
    }
}

void WriteToSqliteFile(const SQLite::Database& database, SQLite::Statement& change) try {
    change.exec();
} catch (const SQLite::Exception& error) {
    throw Engine::Error(
        fmt::format("Cannot write {}: {}. The disk may be full or read-only.", database.getFilename(), error.what()));
}

} // namespace QuillmereGames::Fernhollow::Platform
