#pragma once

#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace QuillmereGames::Fernhollow::Platform {

/// Opens or creates a database file, and its folder, so that a commit survives a kill and other processes can share
/// the file. `schema` is run on it. A failure names the file and leaves it as it is.
std::unique_ptr<SQLite::Database> OpenSqliteFile(const std::filesystem::path& file, const char* schema);

/// Runs a statement that changes the database. A failure names the file and what the player can do about it.
void WriteToSqliteFile(const SQLite::Database& database, SQLite::Statement& change);

} // namespace QuillmereGames::Fernhollow::Platform
