#include "engine/host/ErrorWindow.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace QuillmereGames::Fernhollow::Engine {

bool StartVideoOnDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver != "offscreen" && driver != "dummy") || SDL_getenv("SDL_VIDEODRIVER"))
        return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

namespace {

/// What the kernel sends the box's process once the game has ended. No terminal sends it, so the box of a game started
/// to outlive its terminal stays as the game does.
constexpr int GAME_ENDED = SIGUSR1;

void SetHandler(int signal, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

/// Lets the signal end the process as it usually does, unless the process was started to ignore it, as `nohup` starts
/// it to ignore SIGHUP. SDL takes over only signals that end the process, so what it took is given back too.
void EndOn(int signal) {
    struct sigaction action = {};
    if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN)
        SetHandler(signal, SIG_DFL);
}

/// In the box's process, when the game has ended: takes the box and every helper it started.
void EndTheBoxGroup(int /*signal*/) {
    kill(0, SIGKILL);
}

/// In the box's process: has the kernel tell it when the game has ended, whatever the game left blocked or ignored.
void EndWithTheGame(pid_t game) {
    // The handler is in place before the signal is let through, so one already waiting ends the group as well.
    SetHandler(GAME_ENDED, EndTheBoxGroup);
    sigset_t ended;
    sigemptyset(&ended);
    sigaddset(&ended, GAME_ENDED);
    sigprocmask(SIG_UNBLOCK, &ended, nullptr);
    prctl(PR_SET_PDEATHSIG, GAME_ENDED);
    // The game may have ended before it could be told.
    if (getppid() != game)
        EndTheBoxGroup(GAME_ENDED);
}

bool ShowHere(const std::string& title, const std::string& text) {
    if (!StartVideoOnDisplay())
        return false;
    // The box reads no quit events, so SIGINT and SIGTERM are to end the process as they usually do. SDL turns them
    // into quit events from its first start on, which may have been long before this one.
    EndOn(SIGINT);
    EndOn(SIGTERM);
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

} // namespace

bool ShowErrorWindow(const std::string& title, const std::string& text) {
    // Looking for a display where the desktop names none only adds lines of its own to standard error.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return false;
    // Nothing is left to save, so these end the game as they usually do, whatever handled them before.
    for (const int ending : {SIGINT, SIGTERM, SIGHUP})
        EndOn(ending);
    // SDL shows the box from a process that it starts, its own or the desktop's helper, which would outlive a game that
    // ends meanwhile. So the box is shown from a process of the game's, in a group of its own, which the kernel tells
    // when the game has ended, however it ended; that process then ends the whole group.
    const pid_t game = getpid();
    const pid_t box = fork();
    if (box == 0) {
        setpgid(0, 0);
        EndWithTheGame(game);
        // Nothing of the game's is to run here, such as what ends it at its exit.
        _exit(ShowHere(title, text) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    if (box < 0)
        return ShowHere(title, text);
    // Looked at before it is reaped, so that its number still names its group and no other.
    siginfo_t ended = {};
    while (waitid(P_PID, box, &ended, WEXITED | WNOWAIT) != 0)
        // Where SIGCHLD is ignored, the kernel reaps the box's process itself, and how it ended is not known.
        if (errno != EINTR)
            return false;
    // Killed alone, the box's process leaves the helper that it ran on the screen.
    if (ended.si_code != CLD_EXITED)
        kill(-box, SIGKILL);
    waitpid(box, nullptr, 0);
    return ended.si_code == CLD_EXITED && ended.si_status == EXIT_SUCCESS;
}

} // namespace QuillmereGames::Fernhollow::Engine
