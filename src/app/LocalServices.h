#pragma once

#include "platform/local/LocalPreferences.h"

#include <filesystem>

namespace QuillmereGames::Fernhollow::App {

/// Gives the running game, for every outside service, the implementation that runs on this computer.
void ProvideLocalServices(const std::filesystem::path& dataFolder, const std::filesystem::path& cloudFile,
                          Platform::LocalPreferences::Writes preferenceWrites);

} // namespace QuillmereGames::Fernhollow::App
