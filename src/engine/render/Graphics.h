#pragma once

#include "engine/base/Math.h"
#include "engine/render/GlObject.h"

#include <memory>

namespace QuillmereGames::Fernhollow::Engine {

class OffscreenContext;

struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
};

/// The game's link to OpenGL, for the main thread only. It draws through the window's context when the host has made
/// one, and otherwise makes an offscreen one at the first need: a game that is never drawn never loads the driver.
///
/// Whoever draws sets the state that it needs (`Material::Apply` does most of that) and leaves the scissor and
/// stencil tests off.
class Graphics {
public:
    /// Where drawing goes. Framebuffer 0 is the window.
    struct Target {
        unsigned framebuffer = 0;
        int width = 0;
        int height = 0;
    };

    Graphics();
    ~Graphics();

    static Graphics& Current();

    /// The host calls this once its window's context is current, and `DetachWindow` before it deletes that context.
    void AttachWindow();
    void DetachWindow();

    /// Makes sure that there is a context, and deletes the GL objects dropped since the last call.
    void Activate();
    bool HasContext() const { return garbage != nullptr; }

    /// True when the processor does the drawing, so that multisampling every frame costs too much.
    bool IsSoftware();

    /// Sends what is drawn next to the window, whose size is given in pixels.
    void TargetWindow(int width, int height) { SetTarget({0, width, height}); }
    void SetTarget(const Target& newTarget);
    const Target& CurrentTarget() const { return target; }
    Vec2 TargetSize() const { return {target.width, target.height}; }

    /// Fills the current target with a colour and resets its depth and stencil.
    void Clear(Color color);

    void CountDraw(int triangles);
    const DrawCounts& Counts() const { return counts; }
    void ResetCounts() { counts = {}; }

private:
    friend class GlObject;

    std::unique_ptr<OffscreenContext> offscreen;
    std::shared_ptr<detail::GlGarbage> garbage;
    Target target;
    DrawCounts counts;
};

} // namespace QuillmereGames::Fernhollow::Engine
