/*
 * Holds an exclusive `flock` on a file named `lock` in the data folder from construction to
 * destruction. The constructor either ends with the lock held or throws.
 */
#include "app/DataFolderLock.h"

#include "engine/base/Errors.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace QuillmereGames::Fernhollow::App {

namespace {
[[noreturn]] void ThrowUnusable(const std::filesystem::path& folder, const std::error_code& problem) {
    throw Engine::Error(fmt::format("Cannot use the data folder {}: {}.", folder.string(), problem.message()));
}
} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code problem;
    if (std::filesystem::create_directories(folder, problem); problem)
        ThrowUnusable(folder, problem);
    // Without `O_CLOEXEC`, a program started from the game would inherit the descriptor and could
    // hold the lock after the game has ended.
    file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        ThrowUnusable(folder, {errno, std::generic_category()});
    if (flock(file, LOCK_EX | LOCK_NB) == 0)
        return;

    // `close` may overwrite `errno`, so it is kept first. The file is closed by hand because no
    // destructor runs for a constructor that throws.
    problem = {errno, std::generic_category()};
    close(file);
    if (problem != std::errc::operation_would_block)
        ThrowUnusable(folder, problem);
    throw Engine::Error(fmt::format(
        "Fernhollow is already running on the data folder {}. Close that copy, or choose another folder with --data.",
        folder.string()));
}

DataFolderLock::~DataFolderLock() {
    close(file);
}

} // namespace QuillmereGames::Fernhollow::App
