#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

/// Runs the desktop's helper programs. No shell ever sees an argument, and a program is found only in the absolute
/// folders of the search path, so that nothing is run from wherever the game was started.
class Program {
public:
    /// Empty when no absolute folder of `PATH` holds an executable of that name.
    static std::filesystem::path Find(std::string_view name);

    /// Runs it to its end and tells whether it started and exited with 0.
    static bool Run(const std::filesystem::path& program, const std::vector<std::string>& arguments);

    /// Starts it and does not wait; a thread of its own collects the exit. Tells whether it started.
    static bool Start(const std::filesystem::path& program, const std::vector<std::string>& arguments);
};

} // namespace QuillmereGames::Fernhollow::Engine
