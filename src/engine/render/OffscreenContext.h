#pragma once

namespace QuillmereGames::Fernhollow::Engine {

/// An OpenGL ES 3.0 context that needs neither a window nor a display. It is current on the thread that made it.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* display;
    void* context = nullptr;
};

} // namespace QuillmereGames::Fernhollow::Engine
