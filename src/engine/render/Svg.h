#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <string>

namespace QuillmereGames::Fernhollow::Engine {

/// A vector drawing that can be rasterised at any size.
class Svg {
public:
    /// A text without a `viewBox` is a `FormatError`.
    explicit Svg(std::string text);

    Vec2 Size() const { return size; }
    std::size_t Hash() const { return hash; }

    /// The drawing at this many pixels across, in its own proportions.
    Bitmap Rasterise(int width) const;

private:
    std::string text;
    std::size_t hash;
    Vec2 size{0};
};

} // namespace QuillmereGames::Fernhollow::Engine
