#pragma once

#include "engine/render/Bounds.h"

#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

/// A loop of points.
using Ring = std::vector<Vec3>;

/// A convex polygon, anticlockwise from outside.
struct Face {
    Ring corners;
    /// Every other face around a solid is, so that it can take a second colour.
    bool striped = false;
    /// Part of the flat end of a solid.
    bool cap = false;

    /// Zero for a face without area.
    Vec3 Normal() const;
};

/// The closed surface of one shape.
struct Solid {
    /// Skins a series of rings of equal length, whichever way they run. The ends are capped unless they coincide.
    static Solid Loft(const std::vector<Ring>& rings);

    Bounds Extent() const;
    void Transform(const glm::mat4& matrix);
    void SplitSidesIntoTriangles();

    std::vector<Face> faces;
};

} // namespace QuillmereGames::Fernhollow::Engine
