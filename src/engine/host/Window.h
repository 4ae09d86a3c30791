#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/RenderTarget.h"

#include <string>

struct SDL_Window;

namespace QuillmereGames::Fernhollow::Engine {

/// A resizable window with a current OpenGL ES 3.0 context, through which `Graphics` draws for as long as it lives.
class Window {
public:
    /// The window is hidden at first, and smaller than `size` where the desktop is.
    Window(const std::string& title, glm::ivec2 size, Multisampling multisampling);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetVisible(bool visible);
    /// Shows the window, also where it is minimised, above the others.
    void Raise();
    /// What the desktop shows for the window in its title bar and task switcher.
    void SetIcon(const Bitmap& icon);
    void SetVerticalSync(bool on);
    void Present();

    glm::ivec2 PixelSize() const;
    /// From an event's position, in the desktop's units from the top left, to pixels from the bottom left.
    Vec2 ToPixels(int x, int y) const;
    int RefreshRate() const;

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
    int swapInterval = -1;
};

} // namespace QuillmereGames::Fernhollow::Engine
