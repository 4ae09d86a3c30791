#pragma once

#include "engine/base/Services.h"

#include <string>

namespace QuillmereGames::Fernhollow::Engine {

/// What the game may ask of the window it runs in, or of the stand-in for one. Its size is in `Screen`.
class Host {
public:
    /// As a target frame rate: whatever the display runs at.
    static constexpr int DEFAULT_FRAME_RATE = -1;

    virtual ~Host() = default;

    static Host& Current() { return Service<Host>(); }

    /// Hands a web or mail link to the desktop. Any other kind of link is refused with an error line.
    void OpenLink(const std::string& link);

    /// Ends the game after this frame, as closing the window does.
    void RequestQuit() { quitRequested = true; }
    /// Plays on after a request to quit, which comes again with the next one.
    void CancelQuit() { quitRequested = false; }
    bool QuitRequested() const { return quitRequested; }

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    bool VerticalSync() const { return verticalSync; }
    void SetVerticalSync(bool on) { verticalSync = on; }

protected:
    /// Draws the world and the interface over it into the current target of `Graphics`.
    static void DrawFrame();

private:
    virtual void Open(const std::string& link) = 0;

    int targetFrameRate = DEFAULT_FRAME_RATE;
    bool verticalSync = true;
    bool quitRequested = false;
};

} // namespace QuillmereGames::Fernhollow::Engine
