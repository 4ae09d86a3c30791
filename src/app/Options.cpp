/*
 * Declares the command line options and works out the defaults for the content and data folders.
 * The parser writes straight into the `Options` object, and a size goes through `ParseSize` first.
 * The data folder depends on the scene, so its default can be asked for only after parsing.
 */
#include "app/Options.h"

#include "engine/base/Errors.h"
#include "engine/scene/Content.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::App {

namespace {
constexpr int SHORTEST_SIDE = 64;
constexpr int LONGEST_SIDE = 8192;

// Accepts exactly two whole numbers with a small x between them. `eof` refuses anything left over:
// "540x960" reads to the end, while "540x960px" stops at the p. Both sides must be in range, so
// 64x8192 passes and 63x960 does not.
glm::ivec2 ParseSize(const std::string& text) {
    std::istringstream stream(text);
    glm::ivec2 size{0};
    char cross = 0;
    const bool wellFormed = stream >> size.x >> cross >> size.y && cross == 'x' && stream.eof();
    if (!wellFormed || std::min(size.x, size.y) < SHORTEST_SIDE || std::max(size.x, size.y) > LONGEST_SIDE)
        throw CLI::ValidationError(
            "--size", fmt::format("write it like 540x960, with sides from {} to {}", SHORTEST_SIDE, LONGEST_SIDE));
    return size;
}

// An unset variable gives an empty path, the same as one set to nothing. The check is needed
// because a path cannot be built from a null pointer.
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

std::string Options::Version() {
    return GAME_VERSION;
}

std::filesystem::path Options::DefaultContentFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    // `error` is tested before `is_regular_file` reuses it, so a failed `read_symlink` leads to
    // the fallback. Looking for the constants file, and not just the folder, shows that there is
    // content inside.
    if (const auto installed = program.parent_path() / INSTALLED_CONTENT_FOLDER;
        !error && std::filesystem::is_regular_file(installed / Engine::Content::CONSTANTS_FILE, error))
        return installed.lexically_normal();
    return CONTENT_FOLDER;
}

std::filesystem::path Options::DefaultDataFolder() const {
    // Only the last part of the scene's path is used: "tests/shop" gives "fernhollow-shop".
    const std::string name =
        scene == "main" ? "fernhollow" : "fernhollow-" + std::filesystem::path(scene).filename().string();
    // A relative path is passed over like an unset variable, since it would move the save with the
    // working directory.
    if (const auto shared = FromEnvironment("XDG_DATA_HOME"); shared.is_absolute())
        return shared / name;
    if (const auto home = FromEnvironment("HOME"); !home.empty())
        return home / ".local/share" / name;
    throw Engine::Error("There is no home folder to save the game in. Choose a folder with --data.");
}

void Options::AddTo(CLI::App& parser) {
    // The lambda and the options below refer to this object, so it must stay in place until
    // parsing is done.
    const auto setSize = [this](const std::string& text) { size = ParseSize(text); };
    parser
        .add_option("--data", dataFolder, "Folder of the saved game [$XDG_DATA_HOME/fernhollow, or fernhollow-SCENE]")
        ->type_name("DIR");
    parser.add_option("--cloud", cloudFile, "File that stands in for the cloud; data folders can share one")
        ->type_name("FILE");
    parser.add_option("--content", contentFolder, "Folder of the game's content")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    parser.add_option("--scene", scene, "Plays scenes/NAME.yaml of the content [main]")->type_name("NAME");
    parser.add_option_function<std::string>("--size", setSize, "Size of the screen [540x960]")->type_name("WxH");
    parser.add_flag("--verbose", verbose, "Writes the whole log to standard error, not only the errors");
    parser.set_version_flag("--version", Version());
}

} // namespace QuillmereGames::Fernhollow::App
