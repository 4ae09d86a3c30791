#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

class RenderTarget;

/// Looks along its object's forward direction. The main camera is the one whose picture the window shows.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// Null when the scene has none.
    static Camera* Main();

    /// For a picture whose width over its height is `aspect`.
    Viewpoint ViewpointFor(float aspect) const;

    /// What `Render` draws into; in content, `targetSize` makes one.
    const std::shared_ptr<RenderTarget>& TargetTexture() const { return targetTexture; }

    /// Draws the world once, into the target texture or, without one, into the current target.
    void Render() const;

private:
    bool _main = true;
    /// From top to bottom, in degrees. A picture narrower than `_narrowestAspect` sees more, rather than lose its
    /// sides.
    float _fieldOfView = 50;
    float _narrowestAspect = 9.0f / 16;
    /// Where the line of sight meets the picture: 0 is its middle, 1 its right or top edge.
    Vec2 _lensShift{0};
    float _near = 1;
    float _far = 400;
    std::shared_ptr<RenderTarget> targetTexture;
};

} // namespace QuillmereGames::Fernhollow::Engine
