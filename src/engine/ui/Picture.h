#pragma once

#include "engine/base/Math.h"

#include <memory>

namespace QuillmereGames::Fernhollow::Engine {

class DrawList;
class Sprite;
template <class T>
class Fields;

enum class FillMethod { Horizontal, Radial };

/// A sprite and the way it is shown: all of an image but its place on the canvas. Without a sprite it is a plain
/// rectangle.
class Picture {
public:
    static void Describe(Fields<Picture>& fields);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    /// The part that shows, from 0 to 1: from the left, or clockwise from the top.
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? Clamp01(amount) : 0; }

    /// How far a tiled sprite is moved, in tiles.
    void SetTextureOffset(Vec2 offset) { textureOffset = offset; }

    void PaintPicture(DrawList& list, const Rect& box, Color tint) const;

protected:
    /// Turns the mask that it stands under inside out.
    bool _outsideMask = false;

private:
    Rect AreaIn(const Rect& box) const;
    void PaintWhole(DrawList& list, const Rect& area, Color tint) const;
    void PaintFromLeft(DrawList& list, const Rect& area, Color tint) const;
    void PaintSector(DrawList& list, const Rect& area, Color tint) const;

    std::shared_ptr<Sprite> _sprite;
    bool _keepAspect = true;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    float _tile = 0;
    Vec2 textureOffset{0};
};

} // namespace QuillmereGames::Fernhollow::Engine
