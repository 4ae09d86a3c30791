#include "platform/local/SqliteFile.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/core.h>
#include <sqlite3.h>

namespace QuillmereGames::Fernhollow::Platform {

namespace {

bool IsDamage(const SQLite::Exception& error) {
    return error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB;
}

/// Closing the last connection merges the journal into the file. That must not happen to a damaged file, whose
/// journal may hold the only readable copy of some pages.
void MergeOnClosing(SQLite::Database& database, bool merges) {
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, merges ? 0 : 1, nullptr);
}

DamagedFileError Damaged(const std::filesystem::path& file, const std::string& problem) {
    return DamagedFileError(
        fmt::format("The file {} is damaged: {}.", std::filesystem::absolute(file).string(), problem));
}

} // namespace

std::unique_ptr<SQLite::Database> OpenSqliteFile(const std::filesystem::path& file, const char* schema) {
    constexpr int BUSY_TIMEOUT_MS = 2000;
    try {
        std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
        auto database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                           BUSY_TIMEOUT_MS);
        MergeOnClosing(*database, false);
        // A commit that adds to the journal syncs nothing, so a power cut can take back the last ones, but cannot
        // damage the file. Merging the journal into the file syncs both, and so does the first commit after a merge:
        // whoever commits or merges there waits for the disk.
        database->exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
        database->exec(schema);
        if (const std::string check = database->execAndGet("PRAGMA quick_check").getString(); check != "ok")
            throw Damaged(file, check);
        MergeOnClosing(*database, true);
        return database;
    } catch (const DamagedFileError&) {
        throw;
    } catch (const SQLite::Exception& error) {
        if (IsDamage(error))
            throw Damaged(file, error.what());
        throw Engine::Error(fmt::format("Cannot open {}: {}", file.string(), error.what()));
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
