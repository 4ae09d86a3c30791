/*
 * Leaves a text report when one of the watched signals strikes. The dependency check makes the
 * folder, installs the handlers the first time that the folder can be written to, and deletes old
 * reports. The file name, the heading and the handler's stack are prepared in `Install`, so that
 * `OnSignal` finds them ready. `OnSignal` puts the former handlers back, writes the report and
 * lets the signal strike again, which leaves the last word to the former handler.
 */
#include "platform/local/LocalCrashReporting.h"

#include "engine/async/Waits.h"
#include "engine/base/Clock.h"
#include "engine/base/Services.h"

#include <execinfo.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>

namespace QuillmereGames::Fernhollow::Platform {

namespace {

constexpr std::string_view REPORT_PREFIX = "crash-";
constexpr int MOST_FRAMES = 64;
constexpr std::size_t HANDLER_STACK_BYTES = 128 * 1024;

void Put(int file, std::string_view text) {
    [[maybe_unused]] const auto written = write(file, text.data(), text.size());
}

} // namespace

LocalCrashReporting::LocalCrashReporting(std::filesystem::path folder, std::string version)
    : folder(std::move(folder)), version(std::move(version)) {}

LocalCrashReporting::~LocalCrashReporting() {
    if (!installed)
        return;
    // The handlers go first, since `handlerStack` is freed with this object and none may run on it
    // after that.
    RestoreHandlers();
    sigaltstack(&formerStack, nullptr);
}

Engine::Task<CrashReporting::DependencyStatus> LocalCrashReporting::CheckAndFixDependencies() {
    co_await Engine::NextFrame();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A refused permission is left to the `access` check below, which gives it a status of its
    // own.
    if (error && error != std::errc::permission_denied)
        co_return DependencyStatus::UnavailableOther;
    if (access(folder.c_str(), W_OK) != 0)
        co_return DependencyStatus::UnavailablePermission;
    // A second installation would save `OnSignal` itself as the former handler, and a crash would
    // then come back to it without end.
    if (!installed)
        Install();
    MakeRoom();
    co_return DependencyStatus::Available;
}

void LocalCrashReporting::MakeRoom() const {
    std::vector<std::filesystem::path> reports;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(REPORT_PREFIX))
            reports.push_back(entry.path());
    // The names sort by date.
    std::sort(reports.begin(), reports.end(), std::greater());
    // One place stays free for a crash of this run: of 12 reports, newest first, those at 9, 10
    // and 11 go, and 9 remain.
    for (std::size_t old = MOST_REPORTS - 1; old < reports.size(); ++old)
        std::filesystem::remove(reports[old]);
}

void LocalCrashReporting::Install() {
    const Engine::DateTime now = Engine::Clock::UtcNow();
    // Padded with zeros, the names sort by time; the process id tells apart two games started in
    // the same second.
    reportFile = folder / fmt::format("{}{:04}{:02}{:02}-{:02}{:02}{:02}-{}.txt", REPORT_PREFIX, now.Year(),
                                      now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second(), getpid());
    heading = fmt::format("Fernhollow {}, started {}, crashed with ", version, now.ToString());

    // The first backtrace loads a library, which a handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    // A stack of its own lets the handler report a stack overflow.
    handlerStack.resize(HANDLER_STACK_BYTES);
    const stack_t stack = {.ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
    sigaltstack(&stack, &formerStack);

    struct sigaction action = {};
    action.sa_sigaction = OnSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (Watched& entry : watched)
        sigaction(entry.signal, &action, &entry.former);
    installed = true;
}

void LocalCrashReporting::RestoreHandlers() const {
    for (const Watched& entry : watched)
        sigaction(entry.signal, &entry.former, nullptr);
}

void LocalCrashReporting::OnSignal(int signal, siginfo_t* info, void*) {
    if (const auto* self = Engine::FindService<LocalCrashReporting>()) {
        // Done before writing, so that a fault of another kind in `WriteReport` goes to the former
        // handler and not back in here.
        self->RestoreHandlers();
        self->WriteReport(signal);
    } else {
        std::signal(signal, SIG_DFL);
    }
    // A faulting instruction runs again on return, and so reaches the former handler with its details intact.
    const bool repeatsItself = info->si_code > 0 && signal != SIGTRAP;
    // The signal is blocked while its handler runs, so a raised one waits for the return and then
    // meets the handler set above.
    if (!repeatsItself)
        raise(signal);
}

void LocalCrashReporting::WriteReport(int signal) const {
    const int file = open(reportFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    Put(file, heading);
    for (const Watched& entry : watched)
        if (entry.signal == signal)
            Put(file, entry.name);
    Put(file, "\n\n");
    void* frames[MOST_FRAMES];
    // Writes straight to the file, where `backtrace_symbols` would allocate.
    backtrace_symbols_fd(frames, backtrace(frames, MOST_FRAMES), file);
    close(file);
}

} // namespace QuillmereGames::Fernhollow::Platform
