#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace QuillmereGames::Fernhollow::Testing {

/// The keys in a table of one of the data folder's database files that name the user, in order: read past the game, to
/// show what is left of an account.
std::vector<std::string> KeysNaming(const std::filesystem::path& file, const char* table, const std::string& user);

/// Every key of the table with its value, read past the game: what the file has kept.
std::map<std::string, std::string> StoredEntries(const std::filesystem::path& file, const char* table);

} // namespace QuillmereGames::Fernhollow::Testing
