#pragma once

#include "engine/render/Dice.h"
#include "engine/render/Mesh.h"
#include "engine/render/shapes/Solid.h"

#include <optional>

namespace QuillmereGames::Fernhollow::Engine {

class ShapeLine;

/// How the faces of a shape are coloured and shaded. A group hands its finish down to the shapes in it.
struct Finish {
    /// This finish with the changes that the line makes to it.
    Finish ChangedBy(ShapeLine& line) const;

    /// Adds the solid's faces to a mesh in the making.
    void Paint(const Solid& solid, Dice dice, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) const;

    Color color;
    std::optional<Color> top, stripes;
    float shade = 1;
    float glow = 0;
    float mottle = 0;
    bool smooth = false;
};

} // namespace QuillmereGames::Fernhollow::Engine
