#include "engine/host/ErrorWindow.h"

#include <SDL.h>

#include <csignal>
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

bool ShowErrorWindow(const std::string& title, const std::string& text) {
    // Looking for a display where the desktop names none only adds lines of its own to standard error.
    const bool named = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    if (!named || !StartVideoOnDisplay())
        return false;
    // The box reads no quit events, so SIGINT and SIGTERM are to end the process as they usually do. SDL turns them
    // into quit events from its first start on, which may have been long before this one.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

} // namespace QuillmereGames::Fernhollow::Engine
