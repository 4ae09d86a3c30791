/*
 * Paints an image from one of three sources: a texture, a vector drawing or a panel. Drawings are
 * turned into pixels only on painting, at the width the draw list's scale calls for. Plain
 * painting goes through the shared atlas, while tiling keeps a repeating texture of its own in the
 * sprite.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Content.h"
#include "engine/scene/Fields.h"

#include <glm/common.hpp>

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

constexpr float WIDEST_RASTER = 2048;

int RasterWidth(float pixels) {
    // At least one pixel, at most 2048: 0.3 gives 1 and 5000 gives 2048.
    return static_cast<int>(std::clamp(std::round(pixels), 1.0f, WIDEST_RASTER));
}

void PaintDrawing(const Svg& drawing, DrawList& list, const Rect& area, Color tint) {
    if (area.Width() <= 0 || area.Height() <= 0 || !list.CanShow(area))
        return;
    const Vec2 pixels = area.Size() * list.RasterScale();
    // Wide enough for both directions, since the raster keeps the drawing's proportions. A 100 by
    // 50 drawing shown at 60 by 60 pixels needs a width of 120 to be 60 high.
    const int width = RasterWidth(std::max(pixels.x, pixels.y * drawing.Size().x / drawing.Size().y));
    // The key is the drawing's hash and the width, so equal drawings at equal widths ask for the
    // same entry.
    const Atlas::Entry& entry =
        Atlas::Current().Get({drawing.Hash(), {width}}, [&] { return Atlas::Raster{drawing.Rasterise(width)}; });
    const Vec2 corner = list.Snapped(area.min);
    // The size is rounded in pixels and added to the snapped corner, which keeps the raster from
    // blurring. At scale 2, 10.3 units are 20.6 pixels, drawn as 21, or 10.5 units.
    list.AddQuad({corner, corner + glm::round(pixels) / list.RasterScale()}, tint, entry.texture, entry.uv);
}

} // namespace

std::shared_ptr<Sprite> Sprite::Load(const Node& source) {
    // Has to be tested before the panel, which takes whatever else is not a plain value.
    if (source.IsMap() && !source["pictureOf"].IsNull())
        return std::make_shared<Sprite>(ModelPicture::Load(source));
    if (!source.IsScalar())
        return std::make_shared<Sprite>(Read<Panel>(source));
    try {
        if (source.Text().ends_with(".svg"))
            return std::make_shared<Sprite>(Svg(Content::Current().ReadBytes(source.Text(), source)));
        return std::make_shared<Sprite>(Read<std::shared_ptr<Texture>>(source));
    } catch (const FormatError& error) {
        // Errors from `Svg` do not know which file they concern, so the path is put in front.
        source.Fail(source.Text() + ": " + error.what());
    }
}

Vec2 Sprite::Size() const {
    if (const auto* drawing = std::get_if<Svg>(&source))
        return drawing->Size();
    const auto texture = GetTexture();
    // A panel or an empty texture pointer gives zero, on which `PaintTiled` relies to avoid
    // dividing by it.
    return texture ? texture->Size() : Vec2(0);
}

std::shared_ptr<Texture> Sprite::GetTexture() const {
    const auto* texture = std::get_if<std::shared_ptr<Texture>>(&source);
    return texture ? *texture : nullptr;
}

void Sprite::Paint(DrawList& list, const Rect& area, Color tint) const {
    if (const auto* panel = std::get_if<Panel>(&source))
        panel->Paint(list, area, tint);
    else if (const auto* drawing = std::get_if<Svg>(&source))
        PaintDrawing(*drawing, list, area, tint);
    else
        list.AddQuad(area, tint, GetTexture());
}

void Sprite::PaintTiled(DrawList& list, const Rect& area, Color tint, float tileWidth, Vec2 offset) const {
    if (Size().x <= 0)
        return Paint(list, area, tint);
    if (const auto* drawing = std::get_if<Svg>(&source)) {
        const int width = RasterWidth(tileWidth * list.RasterScale());
        // One raster is kept, for the last width used; a new width replaces it. Repeating wraps a
        // whole texture, so an atlas entry would not do.
        if (!tile || tile->Width() != width)
            tile = std::make_shared<Texture>(drawing->Rasterise(width), TextureOptions{.repeat = true});
    }
    // Whole copies make no difference to a repeating pattern: 2.25 becomes 0.25, and -0.25 becomes
    // 0.75.
    const Vec2 start = glm::fract(offset);
    // A 100 by 50 image at `tileWidth` 20 has copies of 20 by 10, so an area of 60 by 30 takes 3
    // each way.
    const Vec2 copies = area.Size() / (Size() * tileWidth / Size().x);
    list.AddQuad(area, tint, tile ? tile : GetTexture(), {start, start + copies});
}

} // namespace QuillmereGames::Fernhollow::Engine
