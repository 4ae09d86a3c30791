#include "engine/host/WindowHost.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Program.h"
#include "engine/scene/Application.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>
#include <utility>

namespace QuillmereGames::Fernhollow::Engine {

namespace {
/// No frame takes this long; the machine has slept, or the process was stopped.
constexpr std::chrono::seconds SHORTEST_SLEEP{10};

/// SDL makes a quit of SIGTERM, and wakes a game that waits for events to take it.
void HangUp(int) {
    const int error = errno;
    kill(getpid(), SIGTERM);
    errno = error;
}

/// A terminal that closes sends SIGHUP to the game started from it, which is to end as it does on SIGTERM. A game
/// started to outlive its terminal ignores SIGHUP, and goes on doing so. Gives whether the handler was set.
bool TakeHangUps() {
    struct sigaction hangUp = {};
    struct sigaction term = {};
    sigaction(SIGHUP, nullptr, &hangUp);
    sigaction(SIGTERM, nullptr, &term);
    if (hangUp.sa_handler != SIG_DFL || term.sa_handler == SIG_DFL || term.sa_handler == SIG_IGN)
        return false;
    hangUp.sa_handler = HangUp;
    sigemptyset(&hangUp.sa_mask);
    hangUp.sa_flags = SA_RESTART;
    return sigaction(SIGHUP, &hangUp, nullptr) == 0;
}

/// Unlike the steady clock, this goes on while the machine sleeps.
std::chrono::seconds SinceBoot() {
    timespec now;
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec);
}
} // namespace

WindowHost::WindowHost(const std::string& title, glm::ivec2 size, const Bitmap& icon) {
    // Multisampling is chosen with the window, but only a window can tell whether there is hardware to afford it.
    window.emplace(title, size, Multisampling::Off);
    if (!Graphics::Current().IsSoftware()) {
        try {
            window.emplace(title, size, Multisampling::FourTimes);
        } catch (const Error&) {
            window.emplace(title, size, Multisampling::Off);
        }
    }
    window->SetIcon(icon);
    Screen::SetSize(window->PixelSize());
    AudioDevice::Open();
    takesHangUps = TakeHangUps();
}

// Once SDL has gone with the window, SIGTERM ends the process at once again, and so does SIGHUP where the host took it.
WindowHost::~WindowHost() {
    if (!takesHangUps)
        return;
    struct sigaction usual = {};
    usual.sa_handler = SIG_DFL;
    sigemptyset(&usual.sa_mask);
    sigaction(SIGHUP, &usual, nullptr);
}

void WindowHost::Run(std::chrono::milliseconds closesIgnored) {
    Application& application = Application::Current();
    window->SetVisible(true);
    lastFrame = nextFrame = SteadyClock::now();
    lastAwake = SinceBoot();
    this->closesIgnored = closesIgnored;
    firstFrame.reset();

    while (!QuitRequested()) {
        SDL_Event event;
        if (application.IsInBackground()) {
            if (SDL_WaitEvent(&event))
                Handle(event);
            lastFrame = nextFrame = SteadyClock::now();
            lastAwake = SinceBoot();
            continue;
        }
        NoticeSleep();
        if (SDL_PollEvent(&event)) {
            Handle(event);
        } else {
            PlayFrame();
            if (!firstFrame)
                firstFrame = SteadyClock::now();
            WaitForNextFrame();
        }
    }
}

void WindowHost::Raise() {
    window->Raise();
}

void WindowHost::Hide() {
    window->SetVisible(false);
}

// `OpenLink` lets through only links that start with their scheme, which no opener takes for an option; the desktop's
// opener refuses a "--" before its one argument.
void WindowHost::Open(const std::string& link) {
    const auto opener = Program::Find("xdg-open");
    if (opener.empty())
        Log::Error("Cannot open " + link + ": this computer has no xdg-open.");
    else if (!Program::Start(opener, {link}))
        Log::Error("Cannot open " + link + ": " + opener.string() + " did not start.");
}

// SDL turns a touch into mouse events, and SIGINT and SIGTERM (and so SIGHUP) into a quit. The window's close is a
// window event.
void WindowHost::Handle(const SDL_Event& event) {
    using enum PointerEvent::Kind;
    switch (event.type) {
    case SDL_QUIT:
        RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        Handle(event.window);
        break;
    case SDL_MOUSEMOTION:
        Input::Push({Move, window->ToPixels(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto& button = event.button; button.button == SDL_BUTTON_LEFT)
            Input::Push({button.state == SDL_PRESSED ? Down : Up, window->ToPixels(button.x, button.y)});
        break;
    case SDL_MOUSEWHEEL:
        Input::Push({Wheel, window->ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        break;
    }
}

void WindowHost::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        if (closesIgnored == closesIgnored.zero() || (firstFrame && SteadyClock::now() >= *firstFrame + closesIgnored))
            RequestQuit();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        Input::Push({PointerEvent::Kind::Cancel});
        Input::Flush();
        Application::Current().EnterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        Application::Current().ReturnToForeground();
        break;
    }
}

void WindowHost::NoticeSleep() {
    const auto now = SinceBoot();
    if (now - std::exchange(lastAwake, now) >= SHORTEST_SLEEP)
        Application::Current().ReturnFromSleep();
}

void WindowHost::PlayFrame() {
    const auto now = SteadyClock::now();
    const glm::ivec2 size = window->PixelSize();
    Screen::SetSize(size);
    Application::Current().Frame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());

    Graphics::Current().TargetWindow(size.x, size.y);
    Guarded(DrawFrame);
    window->SetVerticalSync(VerticalSync());
    window->Present();
}

// Vertical sync cannot be relied on to hold frames back: some displays ignore it, as do most for a covered window.
void WindowHost::WaitForNextFrame() {
    const int rate = TargetFrameRate() > 0 ? TargetFrameRate() : window->RefreshRate();
    nextFrame = std::max(nextFrame + SteadyClock::duration(std::chrono::seconds(1)) / rate, SteadyClock::now());
    std::this_thread::sleep_until(nextFrame);
}

} // namespace QuillmereGames::Fernhollow::Engine
