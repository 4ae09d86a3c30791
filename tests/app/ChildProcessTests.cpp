/*
 * Forks real processes to check how ChildProcess starts, signals and reaps them, and how ReadStat
 * reports their state. Children mostly just pause, so that they end only by a signal. The first
 * test nests them: a runner gives up its rights and its process limit, and passes its findings
 * back through a file and its exit code.
 */
#include "support/Folders.h"
#include "support/Processes.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using namespace std::chrono_literals;

constexpr uid_t NOBODY = 65534;

TEST(ChildProcess, AFailedForkFailsWithItsReasonAndSignalsNothing) {
    const TemporaryFolder folder;
    const auto said = folder.Path() / "said";
    // Root is above the limit on processes, so the runner becomes nobody, with a bystander of the same user that any
    // stray signal to every process would reach.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    ChildProcess runner([&] {
        // The user is changed last, since without root the process could no longer change its
        // groups.
        if (getuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0))
            _exit(2);
        // A lambda of its own, because _exit runs no destructors: the bystander has to be killed
        // and reaped on return, before the runner exits.
        const auto bystanderStays = [&] {
            // Forked before the limit falls to 0, after which this user can start nothing more.
            const ChildProcess bystander([] { pause(); });
            const rlimit none{0, 0};
            if (setrlimit(RLIMIT_NPROC, &none) != 0)
                _exit(3);
            try {
                // A failed fork returns -1, and kill with -1 signals every process that the user
                // may signal. The constructor must therefore throw without leaving such a pid to
                // be killed.
                const ChildProcess refused([] { _exit(EXIT_SUCCESS); });
                std::ofstream(said) << "started " << refused.Pid();
            } catch (const std::system_error& error) {
                std::ofstream(said) << error.what() << (error.code().value() == EAGAIN ? " (EAGAIN)" : "");
            }
            // A killed bystander would stay a zombie, as nobody has waited for it yet, so Z counts
            // as dead here.
            const auto stat = ReadStat(bystander.Pid());
            return stat && stat->state != 'Z';
        };
        _exit(bystanderStays() ? EXIT_SUCCESS : 4);
    });
    ASSERT_TRUE(runner.EndsWithin(30s));
    EXPECT_TRUE(WIFEXITED(runner.Status()) && WEXITSTATUS(runner.Status()) == EXIT_SUCCESS)
        << "2: no other user, 3: no limit, 4: the bystander was signalled; " << runner.Status();
    EXPECT_EQ(Read(said), std::string("Cannot start a process: ") + std::strerror(EAGAIN) + " (EAGAIN)");
}

TEST(ChildProcess, OneLeftRunningIsKilledAndReapedWithTheObject) {
    std::optional<ChildProcess> child(std::in_place, [] { pause(); });
    const pid_t pid = child->Pid();
    child.reset();
    int status = 0;
    // waitpid would give 0 for a child still running and its pid for an unreaped one; only -1 with
    // ECHILD shows that it was both killed and reaped.
    const pid_t left = waitpid(pid, &status, WNOHANG);
    EXPECT_EQ(left, -1);
    EXPECT_EQ(errno, ECHILD);
    // Only after a failure: ends the child so that it does not outlive the test.
    if (left == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

TEST(ChildProcess, StatTellsTheStateAfterANameThatLooksLikeOne) {
    ChildProcess child([] {
        // The kernel puts the name in parentheses, giving "(a) R 1 (b) S". A parser that stops at
        // the first closing one would read R, so it must look for the last.
        prctl(PR_SET_NAME, "a) R 1 (b");
        pause();
    });
    // The order matters, as one child goes through all the states: asleep in pause, stopped, then
    // killed but not yet reaped. 0 sends no signal.
    const std::pair<int, char> cases[] = {{0, 'S'}, {SIGSTOP, 'T'}, {SIGKILL, 'Z'}};
    for (const auto& [signal, state] : cases) {
        if (signal != 0)
            child.Signal(signal);
        char seen = '?';
        EXPECT_TRUE(Until(10s,
                          [&] {
                              const auto stat = ReadStat(child.Pid());
                              seen = stat ? stat->state : '-';
                              return seen == state;
                          }))
            << "after " << strsignal(signal) << ", " << seen;
        EXPECT_EQ(ReadStat(child.Pid(), child.Pid()).value_or(ProcessStat{'-'}).state, state) << "its main thread";
    }
    ASSERT_TRUE(child.EndsWithin(10s));
    // Once EndsWithin has reaped the child, there is no entry left to read.
    EXPECT_EQ(ReadStat(child.Pid()), std::nullopt);
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
