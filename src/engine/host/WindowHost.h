#pragma once

#include "engine/host/Host.h"
#include "engine/host/Window.h"

#include <chrono>
#include <optional>

union SDL_Event;
struct SDL_WindowEvent;

namespace QuillmereGames::Fernhollow::Engine {

/// Runs the game in a window on the desktop. A minimised window is the background, where no frames are played.
class WindowHost : public Host {
public:
    WindowHost(const std::string& title, glm::ivec2 size, const Bitmap& icon);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    /// Plays until the window is closed or the process is told to end (SIGINT, SIGTERM, or SIGHUP as its terminal
    /// closes). The window stays on the desktop, for the game to say anything it still has to say once it has quit. A
    /// close of the window before the first frame, or within `closesIgnored` after it, is taken as a part of the
    /// request before, as the second click of a double click on the close button is.
    void Run(std::chrono::milliseconds closesIgnored = {});
    /// Brings the window back from the background to the front, for something that the player has to see.
    void Raise();
    /// Takes the window off the desktop as the game ends, which can take a moment.
    void Hide();

private:
    using SteadyClock = std::chrono::steady_clock;

    void Open(const std::string& link) override;

    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void NoticeSleep();
    void PlayFrame();
    void WaitForNextFrame();

    std::optional<Window> window;
    SteadyClock::time_point lastFrame, nextFrame;
    /// Of the present `Run`: none before it has played a frame.
    std::optional<SteadyClock::time_point> firstFrame;
    std::chrono::milliseconds closesIgnored{};
    std::chrono::seconds lastAwake{};
    bool takesHangUps = false;
};

} // namespace QuillmereGames::Fernhollow::Engine
