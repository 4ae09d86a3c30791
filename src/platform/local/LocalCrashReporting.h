#pragma once

#include "platform/CrashReporting.h"

#include <array>
#include <csignal>
#include <filesystem>

namespace QuillmereGames::Fernhollow::Platform {

/// From the dependency check on, a crash leaves a report in the folder: the version, the signal and the stack. The
/// process then dies as it would have. Only the latest reports are kept, and none leaves this computer.
class LocalCrashReporting : public CrashReporting {
public:
    static constexpr std::size_t MOST_REPORTS = 10;

    LocalCrashReporting(std::filesystem::path folder, std::string version);
    ~LocalCrashReporting() override;
    LocalCrashReporting(const LocalCrashReporting&) = delete;
    LocalCrashReporting& operator=(const LocalCrashReporting&) = delete;

    Engine::Task<DependencyStatus> CheckAndFixDependencies() override;

private:
    struct Watched {
        int signal;
        const char* name;
        struct sigaction former = {};
    };

    static void OnSignal(int signal, siginfo_t* info, void* context);

    void MakeRoom() const;
    void Install();
    void RestoreHandlers() const;
    void WriteReport(int signal) const;

    const std::filesystem::path folder;
    const std::string version;

    // A signal handler must not allocate, so what it needs is made beforehand.
    std::string reportFile, heading;
    std::vector<char> handlerStack;
    stack_t formerStack = {};
    std::array<Watched, 6> watched = {{{SIGSEGV, "SIGSEGV"},
                                       {SIGABRT, "SIGABRT"},
                                       {SIGBUS, "SIGBUS"},
                                       {SIGFPE, "SIGFPE"},
                                       {SIGILL, "SIGILL"},
                                       {SIGTRAP, "SIGTRAP"}}};
    bool installed = false;
};

} // namespace QuillmereGames::Fernhollow::Platform
