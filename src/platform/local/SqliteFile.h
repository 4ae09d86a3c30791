#pragma once

#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
}

namespace QuillmereGames::Fernhollow::Platform {

/// Opens or creates a database file, and its folder, so that a commit survives a kill and other processes can share
/// the file. `schema` is run on it. A failure names the file and leaves it as it is.
std::unique_ptr<SQLite::Database> OpenSqliteFile(const std::filesystem::path& file, const char* schema);

} // namespace QuillmereGames::Fernhollow::Platform
