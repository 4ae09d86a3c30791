#pragma once

#include "engine/base/Errors.h"

#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace QuillmereGames::Fernhollow::Platform {

/// A database file that cannot be read whole. The message names it.
class DamagedFileError : public Engine::Error {
public:
    using Engine::Error::Error;
};

/// Opens or creates a database file, and its folder, so that a commit survives a kill and other processes can share
/// the file. `schema` is run on it, and its pages are checked. A failure names the file and leaves it and its journal
/// as they are; a damaged file gives a `DamagedFileError`.
std::unique_ptr<SQLite::Database> OpenSqliteFile(const std::filesystem::path& file, const char* schema);

/// Runs a statement that changes the database. A failure names the file and what the player can do about it.
void WriteToSqliteFile(const SQLite::Database& database, SQLite::Statement& change);

} // namespace QuillmereGames::Fernhollow::Platform
