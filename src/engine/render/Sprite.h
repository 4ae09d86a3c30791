#pragma once

#include "engine/render/Panel.h"
#include "engine/render/Svg.h"

#include <memory>
#include <variant>

namespace QuillmereGames::Fernhollow::Engine {

class Node;
class Texture;

/// What an image shows, shared through `std::shared_ptr`: a texture, a vector drawing or a rounded panel. Nothing is
/// rasterised before it is painted, and then at the size it is shown.
class Sprite {
public:
    explicit Sprite(std::shared_ptr<Texture> texture) : source(std::move(texture)) {}
    explicit Sprite(Svg drawing) : source(std::move(drawing)) {}
    explicit Sprite(const Panel& panel) : source(panel) {}

    /// In content: the path of an SVG, PNG or JPEG file, the fields of a `Panel`, or a `ModelPicture`.
    static std::shared_ptr<Sprite> Load(const Node& source);

    /// The size it was made at. A panel has none.
    Vec2 Size() const;
    bool IsPanel() const { return std::holds_alternative<Panel>(source); }
    /// None unless it was made from a texture.
    std::shared_ptr<Texture> GetTexture() const;

    /// Stretches it over the area.
    void Paint(DrawList& list, const Rect& area, Color tint) const;
    /// Repeats it over the area, `tileWidth` units to a copy and moved by `offset` copies. A panel does not repeat.
    void PaintTiled(DrawList& list, const Rect& area, Color tint, float tileWidth, Vec2 offset) const;

private:
    std::variant<std::shared_ptr<Texture>, Svg, Panel> source;
    mutable std::shared_ptr<Texture> tile;
};

} // namespace QuillmereGames::Fernhollow::Engine
