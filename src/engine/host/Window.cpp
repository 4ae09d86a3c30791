/*
 * Opens an SDL window with an OpenGL ES context and ties both to the lifetime of one object. The
 * constructor starts the video, sets the format, creates the window and then the context, and
 * attaches `Graphics` last; the destructor undoes this in reverse. The remaining methods pass
 * requests to SDL, converting between desktop units and pixels where the two can differ.
 */
#include "engine/host/Window.h"

#include "engine/base/Errors.h"
#include "engine/host/ErrorWindow.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

namespace {
constexpr int SHORTEST_SIDE = 240;
constexpr int TITLE_BAR_ALLOWANCE = 48;
constexpr int USUAL_REFRESH_RATE = 60;

void StartVideo() {
    // The hints come before the video starts, so that they hold from the first window and event
    // on. With the first one, the click that focuses the window also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window's close is then a window event alone, and a quit event comes only from a signal.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (!StartVideoOnDisplay())
        throw Error("There is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
}

// SDL reads these attributes when it creates the window and the context, so this has to run before
// both.
void ChooseFormat(Multisampling multisampling) {
    const bool sampled = multisampling == Multisampling::FourTimes;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, sampled ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, sampled ? 4 : 0);
}

glm::ivec2 FittedToDesktop(glm::ivec2 size) {
    SDL_Rect desktop;
    // Without known bounds the requested size is used as it is.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const Vec2 room = Vec2(desktop.w, desktop.h - TITLE_BAR_ALLOWANCE) / Vec2(size);
    // One factor for both sides keeps the proportions, and the 1 keeps a small window from
    // growing. On a usable area of 1920 by 1080, a size of 1600 by 1200 is scaled by 1032 / 1200 =
    // 0.86 to about 1376 by 1032.
    return Vec2(size) * std::min({1.0f, room.x, room.y});
}
} // namespace

Window::Window(const std::string& title, glm::ivec2 size, Multisampling multisampling) {
    StartVideo();
    ChooseFormat(multisampling);
    size = FittedToDesktop(size);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        // Copied before the cleanup, whose own SDL calls may replace the message. The destructor
        // does not run when a constructor throws, so the window and the video are given back here.
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("Cannot open a window with OpenGL ES 3.0: " + reason);
    }
    SDL_SetWindowMinimumSize(window, SHORTEST_SIDE, SHORTEST_SIDE);
    // Creating the context has also made it current, so `Graphics` is attached only now.
    Graphics::Current().AttachWindow();
}

Window::~Window() {
    // `Graphics` lets go while the context still exists.
    Graphics::Current().DetachWindow();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetVisible(bool visible) {
    visible ? SDL_ShowWindow(window) : SDL_HideWindow(window);
}

void Window::Raise() {
    SDL_ShowWindow(window);
    // Showing is enough where the desktop unmaps what it minimises, but not where it keeps it mapped. Restoring a
    // window that is not minimised would take it out of a maximised state.
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
}

void Window::SetIcon(const Bitmap& icon) {
    // The surface borrows these pixels instead of copying them, so the copy is declared first and
    // outlives it. SDL keeps its own copy of the icon.
    auto pixels = std::vector(icon.Pixels().begin(), icon.Pixels().end());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width(), icon.Height(), 32,
                                           icon.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface)
        SDL_SetWindowIcon(window, surface.get());
}

void Window::SetVerticalSync(bool on) {
    // The initial -1 matches neither interval, so the first call reaches SDL; later calls do so
    // only on a change, which lets each frame call this.
    if (const int interval = on ? 1 : 0; std::exchange(swapInterval, interval) != interval)
        SDL_GL_SetSwapInterval(interval);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

Vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // In a window of 800 by 600 units with 1600 by 1200 pixels, the event position (100, 150) is
    // flipped to (100, 450) and scaled to (200, 900).
    return Vec2(x, size.y - y) * Vec2(PixelSize()) / Vec2(size);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    const bool known =
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0;
    // SDL reports 0 for an unknown rate. The fallback keeps the result above zero, as `WindowHost`
    // divides by it.
    return known ? mode.refresh_rate : USUAL_REFRESH_RATE;
}

} // namespace QuillmereGames::Fernhollow::Engine
