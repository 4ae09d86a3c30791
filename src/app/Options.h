#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace QuillmereGames::Fernhollow::App {

/// What can be chosen on the command line.
struct Options {
    /// The version of this build.
    static std::string Version();

    /// The game's emblem in the content, for the window and the desktop's menu.
    static constexpr const char* ICON = "icons/logo.svg";

    /// The content installed beside the game, else the `content` folder of the checkout that it was built from.
    static std::filesystem::path DefaultContentFolder();

    /// `$XDG_DATA_HOME/fernhollow`, or `~/.local/share/fernhollow`. Any scene but the player's has a folder of its own
    /// beside that, such as `fernhollow-debug`, so that it cannot touch a player's save.
    std::filesystem::path DefaultDataFolder() const;

    /// Declares the options on a parser, which then fills this object in.
    void AddTo(CLI::App& parser);

    /// Empty for the default.
    std::filesystem::path dataFolder;
    /// Empty for a file in the data folder.
    std::filesystem::path cloudFile;
    std::filesystem::path contentFolder = DefaultContentFolder();
    std::string scene = "main";
    glm::ivec2 size{540, 960};
    bool verbose = false;
};

} // namespace QuillmereGames::Fernhollow::App
