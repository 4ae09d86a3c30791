#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace QuillmereGames::Fernhollow::Engine {

class DrawList;
template <class T>
class Fields;

/// A rounded box of any size. Its corners are rasterised once and the rest is stretched between them. Lengths are in
/// canvas units, and only the shadow reaches beyond the rectangle.
struct Panel {
    static void Describe(Fields<Panel>& fields);

    void Paint(DrawList& list, const Rect& area, Color tint) const;

    /// At most half the shorter side counts, so a large one makes a pill or a disc.
    float radius = 0;
    Color fill;
    /// Makes the fill a vertical gradient that ends in this colour.
    std::optional<Color> fillBottom;
    float border = 0;
    Color borderColor;
    /// The height of the darker edge under the face of a button.
    float lip = 0;
    Color lipColor{0, 0, 0, 1};
    /// How far the shadow spreads, and how far below the panel it falls.
    float shadow = 0;
    float shadowDrop = 0;
    Color shadowColor{0, 0, 0, 0.25f};
};

} // namespace QuillmereGames::Fernhollow::Engine
