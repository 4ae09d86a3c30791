#pragma once

#include "engine/render/Bounds.h"

#include <memory>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

class Material;
class Mesh;

using MaterialList = std::vector<std::shared_ptr<Material>>;

/// A mesh in a place, drawn once with each of its materials. It shares what it needs, so it may outlive its renderer.
struct Drawable {
    std::shared_ptr<const Mesh> mesh;
    MaterialList materials;
    glm::mat4 world{1};
    bool castsShadow = true;
};

/// Where a picture is taken from.
struct Viewpoint {
    glm::mat4 view{1};
    glm::mat4 projection{1};
};

/// The light on everything in a picture. Its colours add up: a sunlit top gets `color` and `skyColor`.
struct Sunlight {
    Vec3 direction{0.45f, -0.72f, -0.53f};
    Color color{0.43f, 0.36f, 0.21f};
    Color skyColor{0.71f, 0.74f, 0.86f};
    /// What comes up from below.
    Color groundColor{0.77f, 0.69f, 0.65f};
    /// Shadows fall within this ball.
    Vec3 center{0};
    float radius = 24;
};

} // namespace QuillmereGames::Fernhollow::Engine
