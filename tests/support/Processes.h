#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>

namespace QuillmereGames::Fernhollow::Testing {

/// A process that the test forked, and the only one that the test may signal. Its pid is always above 0, since 0 and
/// below name a group or every process that the user may signal, and it is signalled only until it is reaped, after
/// which the pid may be another's. One that has not ended is killed and reaped with the object.
class ChildProcess {
public:
    /// Forks and runs `child` in the new process, which ends with a failure if `child` returns or throws. Where the
    /// fork fails, throws with the reason, which fails the test.
    explicit ChildProcess(const std::function<void()>& child);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid; }

    /// Sends the signal unless the child has been reaped, and gives whether it was sent.
    bool Signal(int signal) const;

    /// Waits in real time for the child to end and reaps it, and gives whether it ended before the time was up or
    /// `alsoStop` held.
    bool EndsWithin(
        std::chrono::steady_clock::duration patience, const std::function<bool()>& alsoStop = [] { return false; });

    bool Ended() const { return status.has_value(); }
    /// As waitpid gives it, once the child has ended; -1 before.
    int Status() const { return status.value_or(-1); }

private:
    pid_t pid;
    std::optional<int> status;
};

/// Waits for this child of the test to end, or until the deadline, and gives whether it ended. Refuses a pid of 0 or
/// below, which would reap any child.
bool Reaped(
    pid_t child, int& status, std::chrono::steady_clock::time_point deadline,
    const std::function<bool()>& alsoStop = [] { return false; });

/// Waits in real time until the condition holds, and gives false if the time is up first.
bool Until(std::chrono::steady_clock::duration patience, const std::function<bool()>& condition);

/// What the kernel says of a process, or of one of its threads, in its `stat` file.
struct ProcessStat {
    /// As `ps` shows it: R running, S sleeping, D waiting for the disk, T stopped, Z ended and not yet reaped...
    char state;
    /// Time spent in user and in kernel mode, in clock ticks.
    long long userTicks, kernelTicks;
};

/// Nothing once the process or the thread is gone.
std::optional<ProcessStat> ReadStat(pid_t process, std::optional<pid_t> thread = std::nullopt);

} // namespace QuillmereGames::Fernhollow::Testing
