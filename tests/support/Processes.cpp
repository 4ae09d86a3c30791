#include "support/Processes.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

namespace QuillmereGames::Fernhollow::Testing {

ChildProcess::ChildProcess(const std::function<void()>& child) : pid(fork()) {
    if (pid < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    if (pid == 0) {
        try {
            child();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        _exit(EXIT_FAILURE);
    }
}

ChildProcess::~ChildProcess() {
    // A process in the kernel takes a moment to act on SIGKILL, even on a loaded machine.
    constexpr auto PATIENCE = std::chrono::seconds(30);
    if (!Ended() && Signal(SIGKILL) && !EndsWithin(PATIENCE))
        ADD_FAILURE() << "Process " << pid << " outlived SIGKILL by " << PATIENCE.count() << " s.";
}

bool ChildProcess::Signal(int signal) const {
    return pid > 0 && !Ended() && kill(pid, signal) == 0;
}

bool ChildProcess::EndsWithin(std::chrono::steady_clock::duration patience, const std::function<bool()>& alsoStop) {
    int ending = -1;
    if (!Ended() && Reaped(pid, ending, std::chrono::steady_clock::now() + patience, alsoStop))
        status = ending;
    return Ended();
}

bool Reaped(pid_t child, int& status, std::chrono::steady_clock::time_point deadline,
            const std::function<bool()>& alsoStop) {
    if (child <= 0)
        throw std::invalid_argument(fmt::format("{} is not the pid of one child", child));
    // Looks at least once, so that a deadline already past asks whether the child has ended.
    for (pid_t reaped; (reaped = waitpid(child, &status, WNOHANG)) != child;) {
        if (reaped < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), fmt::format("Cannot wait for process {}", child));
        if (std::chrono::steady_clock::now() >= deadline || alsoStop())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool Until(std::chrono::steady_clock::duration patience, const std::function<bool()>& condition) {
    for (const auto deadline = std::chrono::steady_clock::now() + patience; !condition();) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

std::optional<ProcessStat> ReadStat(pid_t process, std::optional<pid_t> thread) {
    const std::string folder = "/proc/" + std::to_string(process);
    std::ifstream file(thread ? folder + "/task/" + std::to_string(*thread) + "/stat" : folder + "/stat");
    std::string text;
    if (!std::getline(file, text))
        return std::nullopt;
    // The state follows the parenthesised name, which may hold spaces and parentheses itself.
    const auto name = text.rfind(')');
    if (name == std::string::npos)
        return std::nullopt;
    std::istringstream fields(text.substr(name + 1));
    ProcessStat stat{};
    std::string skipped;
    fields >> stat.state;
    // From the parent's pid to the major faults of the children: ten fields before the times.
    for (int field = 0; field < 10; ++field)
        fields >> skipped;
    fields >> stat.userTicks >> stat.kernelTicks;
    return fields ? std::optional(stat) : std::nullopt;
}

} // namespace QuillmereGames::Fernhollow::Testing
