/*
 * Grows an axis-aligned box around points and other boxes, and finds the box around a transformed
 * one.
 */
#pragma once

#include "engine/base/Math.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include <array>
#include <limits>

namespace QuillmereGames::Fernhollow::Engine {

/// An axis-aligned box. It starts empty and grows around what it is given.
struct Bounds {
    // Inverted limits make the first point replace both ends, and make encapsulating an empty box
    // change nothing.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return Empty() ? Vec3(0) : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }

    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    std::array<Vec3, 8> Corners() const {
        std::array<Vec3, 8> corners;
        // Each bit of `i` picks one axis: 5 is binary 101, so it gives max.x, min.y, max.z.
        for (int i = 0; i < 8; ++i)
            corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
        return corners;
    }

    Bounds Transformed(const glm::mat4& matrix) const {
        Bounds result;
        // Corners of an empty box are extreme values that would turn into a huge or invalid box.
        // The w of each product is dropped, so the matrix has to be affine.
        if (!Empty())
            for (const Vec3 corner : Corners())
                result.Encapsulate(Vec3(matrix * Vec4(corner, 1)));
        return result;
    }
};

} // namespace QuillmereGames::Fernhollow::Engine
