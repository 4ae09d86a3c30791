#include "engine/ui/Picture.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

/// The direction in which a clock's hand moves once it has made this part of a turn.
Vec2 Clockwise(float turns) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    return {std::cos(angle), -std::sin(angle)};
}

} // namespace

void Picture::Describe(Fields<Picture>& fields) {
    FIELDS(_sprite, _keepAspect, _fillMethod, _fillAmount, _tile, _outsideMask);
}

void Picture::PaintPicture(DrawList& list, const Rect& box, Color tint) const {
    if (_fillAmount <= 0)
        return;
    list.SetOutsideMask(_outsideMask);
    if (_fillAmount >= 1)
        PaintWhole(list, AreaIn(box), tint);
    else if (_fillMethod == FillMethod::Horizontal)
        PaintFromLeft(list, AreaIn(box), tint);
    else
        PaintSector(list, AreaIn(box), tint);
    list.SetCuts({});
    list.SetOutsideMask(false);
}

Rect Picture::AreaIn(const Rect& box) const {
    const Vec2 natural = _sprite ? _sprite->Size() : Vec2(0);
    if (!_keepAspect || _tile > 0 || natural.x <= 0 || natural.y <= 0)
        return box;
    const Vec2 half = natural * std::min(box.Width() / natural.x, box.Height() / natural.y) / 2.0f;
    return {box.Center() - half, box.Center() + half};
}

void Picture::PaintWhole(DrawList& list, const Rect& area, Color tint) const {
    if (!_sprite)
        list.AddQuad(area, tint);
    else if (_tile > 0)
        _sprite->PaintTiled(list, area, tint, _tile, textureOffset);
    else
        _sprite->Paint(list, area, tint);
}

void Picture::PaintFromLeft(DrawList& list, const Rect& area, Color tint) const {
    const Vec2 end(Lerp(area.min.x, area.max.x, _fillAmount), area.max.y);
    // A panel gets shorter instead of being cut, so that a progress bar keeps its round end.
    if (_sprite && _sprite->IsPanel())
        return PaintWhole(list, {area.min, end}, tint);
    list.SetCuts({{end, {-1, 0}}});
    PaintWhole(list, area, tint);
}

void Picture::PaintSector(DrawList& list, const Rect& area, Color tint) const {
    // Two cuts leave half a turn at most, so each half is painted by itself.
    for (const float start : {0.0f, 0.5f}) {
        if (_fillAmount <= start)
            break;
        const float end = std::min(_fillAmount, start + 0.5f);
        list.SetCuts({{area.Center(), Clockwise(start)}, {area.Center(), -Clockwise(end)}});
        PaintWhole(list, area, tint);
    }
}

} // namespace QuillmereGames::Fernhollow::Engine
