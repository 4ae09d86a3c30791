/*
 * Finds programs, starts them with posix_spawn and waits for them, either in the caller or on a
 * detached thread.
 */
#include "engine/base/Program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <sstream>
#include <thread>

namespace QuillmereGames::Fernhollow::Engine {

namespace {

/// The child's pid, or none when it could not be started.
std::optional<pid_t> Spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    // By convention the first word is the program itself. The words only point into the caller's
    // strings, which must outlive the spawn, and a null ends the list.
    std::vector<char*> words{const_cast<char*>(program.c_str())};
    for (const auto& argument : arguments)
        words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, words.data(), environ) != 0)
        return std::nullopt;
    return child;
}

bool Exited(pid_t child) {
    int status = 0;
    // A signal can interrupt the wait, so it is repeated. Waiting also frees the child's process
    // entry; a child killed by a signal counts as failed.
    return TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::filesystem::path Program::Find(std::string_view name) {
    const char* searchPath = std::getenv("PATH");
    std::istringstream folders(searchPath ? searchPath : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        auto file = std::filesystem::path(folder) / name;
        // Skips relative entries, including the empty ones that a shell would take as the current
        // folder.
        if (file.is_absolute() && access(file.c_str(), X_OK) == 0)
            return file;
    }
    return {};
}

bool Program::Run(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    const auto child = Spawn(program, arguments);
    return child && Exited(*child);
}

bool Program::Start(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    const auto child = Spawn(program, arguments);
    // Without this wait an ended child would remain a zombie while the game runs. The thread
    // copies the pid because it outlives this call.
    if (child)
        std::thread([pid = *child] { Exited(pid); }).detach();
    return child.has_value();
}

} // namespace QuillmereGames::Fernhollow::Engine
