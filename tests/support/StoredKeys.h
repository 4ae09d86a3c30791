#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace QuillmereGames::Fernhollow::Testing {

/// The keys in a table of one of the data folder's database files that name the user, in order: read past the game, to
/// show what is left of an account.
std::vector<std::string> KeysNaming(const std::filesystem::path& file, const char* table, const std::string& user);

} // namespace QuillmereGames::Fernhollow::Testing
