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

/// In the box's process, when the game has ended: takes the box and every helper it started.
void EndTheBoxGroup(int /*signal*/) {
    kill(0, SIGKILL);
}

bool ShowHere(const std::string& title, const std::string& text) {
    if (!StartVideoOnDisplay())
        return false;
    // The box reads no quit events, so SIGINT and SIGTERM are to end the process as they usually do. SDL turns them
    // into quit events from its first start on, which may have been long before this one.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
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
        std::signal(ending, SIG_DFL);
    // SDL shows the box from a process that it starts, its own or the desktop's helper, which would outlive a game that
    // ends meanwhile. So the box is shown from a process of the game's, in a group of its own, which the kernel tells
    // when the game has ended, however it ended; that process then ends the whole group.
    const pid_t game = getpid();
    const pid_t box = fork();
    if (box == 0) {
        setpgid(0, 0);
        std::signal(SIGHUP, EndTheBoxGroup);
        prctl(PR_SET_PDEATHSIG, SIGHUP);
        // The game may have ended before it could be told.
        if (getppid() != game)
            EndTheBoxGroup(SIGHUP);
        // Nothing of the game's is to run here, such as what ends it at its exit.
        _exit(ShowHere(title, text) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    if (box < 0)
        return ShowHere(title, text);
    int status = 0;
    while (waitpid(box, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace QuillmereGames::Fernhollow::Engine
