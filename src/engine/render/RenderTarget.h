#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GlObject.h"
#include "engine/render/Graphics.h"

#include <memory>

namespace QuillmereGames::Fernhollow::Engine {

class Texture;

enum class Multisampling { Off, FourTimes };

/// A picture to draw into, with depth and stencil. It takes no GL memory until it is first drawn into.
class RenderTarget {
public:
    /// Sends drawing to the target for as long as it lives, and then back to where it went before.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(RenderTarget& target);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RenderTarget& target;
        Graphics::Target previous;
    };

    RenderTarget(int width, int height, Multisampling multisampling = Multisampling::Off);

    int Width() const { return width; }
    int Height() const { return height; }

    /// What has been drawn so far.
    Bitmap Read();

private:
    void Create();
    unsigned DrawFramebuffer() const;
    void Resolve() const;

    int width;
    int height;
    int samples;
    std::shared_ptr<Texture> texture;
    GlObject framebuffer, sampledFramebuffer, sampledColor, depthStencil;
};

} // namespace QuillmereGames::Fernhollow::Engine
