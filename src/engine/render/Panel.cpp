/*
 * Paints a rounded box as up to nine quads, whose corners keep their size while edges and middle
 * stretch. `Paint` converts the style to pixels, picks a small raster that still holds all the
 * detail, and asks the atlas for it under a hash of the style and the raster size. `Rasterise`
 * fills such a raster by calling `Shade` for each pixel. Quads are placed in canvas units but the
 * raster is measured in pixels, and the list's raster scale converts between them.
 */
#include "engine/render/Panel.h"

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

// From this many pixels on, drawing the middle without a texture is worth a batch of its own.
constexpr float LARGE_AREA = 20000;

// A gradient taller than this is stretched from a raster of half its height.
constexpr float GRADIENT_HEIGHT = 128;

// Blending premultiplied colours keeps the hue of a transparent colour out of the mix.
Vec4 Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

/// Negative inside the box.
float DistanceToBox(Vec2 point, const Rect& box, float radius) {
    // In a 100 x 40 box with radius 10, the middle of the right side gives 10 + 0 - 10 = 0, and
    // the centre gives 0 - 10 - 10 = -20, the way to the nearest edge.
    radius = std::min({radius, box.Width() / 2, box.Height() / 2});
    const Vec2 beyond = glm::abs(point - box.Center()) - box.Size() * 0.5f + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

/// The panel with its lengths in pixels, for a box of `size` pixels.
Panel InPixels(Panel panel, float scale, Vec2 size) {
    // Negative lengths count as zero. The radius is capped after scaling, so 999 in a box of 100 x
    // 40 pixels becomes 20.
    for (float* length : {&panel.radius, &panel.border, &panel.lip, &panel.shadow, &panel.shadowDrop})
        *length = std::max(*length * scale, 0.0f);
    panel.radius = std::min({panel.radius, size.x / 2, size.y / 2});
    return panel;
}

// Every field that `Shade` reads must be in here, or two different panels would share one raster.
// The groups are plain floats without padding, so their bytes can be hashed. A missing
// `fillBottom` hashes like one equal to `fill`, which shades the same.
std::size_t HashOf(const Panel& panel) {
    const Vec4 groups[] = {{panel.radius, panel.border, panel.lip, panel.shadow},
                           Vec4(panel.shadowDrop),
                           panel.fill.ToVec4(),
                           panel.fillBottom.value_or(panel.fill).ToVec4(),
                           panel.borderColor.ToVec4(),
                           panel.lipColor.ToVec4(),
                           panel.shadowColor.ToVec4()};
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(groups), sizeof groups});
}

// `point` is in pixels from the bottom left corner of the panel, with y upwards. The face is the
// box without the strip of height `lip` at its bottom.
Vec4 Shade(const Panel& panel, Vec2 size, Vec2 point) {
    const Rect box{{0, 0}, size};
    const float toFace = DistanceToBox(point, {{0, panel.lip}, size}, panel.radius);
    const Vec4 fill = Lerp(Premultiplied(panel.fillBottom.value_or(panel.fill)), Premultiplied(panel.fill),
                           Clamp01(point.y / size.y));
    // Edges are softened over one pixel: half a pixel inside counts fully, the edge itself half,
    // and half a pixel outside nothing.
    const float coverage = Clamp01(0.5f - DistanceToBox(point, box, panel.radius));

    Vec4 body = fill;
    if (panel.border > 0)
        body = Lerp(Premultiplied(panel.borderColor), body, Clamp01(0.5f - toFace - panel.border));
    // The last step multiplies by `coverage` again, so it is divided out here. On the top edge,
    // where face and box coincide, 0.5 / 0.5 gives 1 and no lip colour shows through.
    if (panel.lip > 0 && coverage > 0)
        body = Lerp(Premultiplied(panel.lipColor), body, Clamp01(Clamp01(0.5f - toFace) / coverage));

    // The shadow fades from full at `shadow` pixels inside its outline to nothing at `shadow`
    // pixels outside. Moving the point up by the drop is the same as moving the shadow down.
    Vec4 shadow(0);
    if (panel.shadow > 0) {
        const float toShadow = DistanceToBox(point + Vec2(0, panel.shadowDrop), box, panel.radius);
        shadow = Premultiplied(panel.shadowColor) * glm::smoothstep(0.0f, 1.0f, 0.5f - toShadow / panel.shadow / 2);
    }
    // The body replaces the shadow instead of lying over it, so a translucent panel does not show
    // its own shadow.
    return Lerp(shadow, body, coverage);
}

Atlas::Raster Rasterise(const Panel& panel, Vec2 size, float margin) {
    const glm::ivec2 whole(size + 2 * margin);
    Bitmap bitmap(whole.x, whole.y);
    for (int y = 0; y < whole.y; ++y) {
        for (int x = 0; x < whole.x; ++x) {
            // Row 0 is the top while y runs upwards in `Shade`. The half samples the pixel's
            // centre, and subtracting the margin puts the origin at the panel's corner.
            const Vec4 color = Shade(panel, size, Vec2(x, whole.y - 1 - y) + 0.5f - margin);
            if (color.a <= 0)
                continue;
            // The bitmap holds straight alpha, so the colour is divided by it again; clear pixels
            // were skipped above, which also avoids dividing by zero.
            const glm::vec<4, std::uint8_t> bytes(glm::min(Vec4(Vec3(color) / color.a, color.a), 1.0f) * 255.0f + 0.5f);
            bitmap.At(x, y) = {bytes.r, bytes.g, bytes.b, bytes.a};
        }
    }
    return {std::move(bitmap)};
}

/// The four lines that part a rectangle into corners, edges and middle.
std::array<Vec2, 4> Slices(const Rect& rect, Vec2 corner) {
    // Without the limit the inner lines would cross in a small box: a width of 10 with corners of
    // 8 gives 0, 5, 5, 10 and an empty middle.
    corner = glm::min(corner, rect.Size() * 0.5f);
    return {rect.min, rect.min + corner, rect.max - corner, rect.max};
}

} // namespace

void Panel::Describe(Fields<Panel>& fields) {
    FIELDS(radius, fill, fillBottom, border, borderColor, lip, lipColor, shadow, shadowDrop, shadowColor);
}

void Panel::Paint(DrawList& list, const Rect& area, Color tint) const {
    const float scale = list.RasterScale();
    const Rect box{list.Snapped(area.min), list.Snapped(area.max)};
    const Vec2 size = glm::round(box.Size() * scale);
    const Panel style = InPixels(*this, scale, size);
    // Room for the shadow at its furthest, plus a pixel for the softened edge.
    const float margin = std::ceil(style.shadow + style.shadowDrop) + 1;
    const Rect outer{box.min - margin / scale, box.max + margin / scale};
    if (size.x < 1 || size.y < 1 || !list.CanShow(outer))
        return;

    // Beyond this distance from the edges a plain panel no longer changes. Radius 8, border 2 and
    // lip 3 give 12, so without a gradient a 26 x 26 raster serves all larger sizes.
    const float corner = std::ceil(std::max(style.radius, style.border) + style.lip + style.shadowDrop) + 1;
    Vec2 rasterSize = glm::min(size, 2 * corner + 2);
    // A gradient changes all the way down, so its raster needs height: 100 pixels tall stays 100,
    // while 200 is stretched from 100.
    if (fillBottom)
        rasterSize.y = std::min(size.y, std::max(2 * corner + 2, size.y > GRADIENT_HEIGHT ? size.y / 2 : size.y));
    rasterSize = glm::ceil(rasterSize);
    const Atlas::Entry& entry =
        Atlas::Current().Get({HashOf(style), {static_cast<int>(rasterSize.x), static_cast<int>(rasterSize.y)}},
                             [&] { return Rasterise(style, rasterSize, margin); });

    const auto lines = Slices(outer, Vec2(corner + margin) / scale);
    const auto uvs = Slices(entry.uv, (corner + margin) * entry.uv.Size() / entry.size);
    // A clear middle gets no quad at all. One of 150 x 150 pixels is over the limit and is drawn
    // untextured, so the tint is multiplied in by hand.
    const bool plainMiddle = !fillBottom && (fill.a == 0 || size.x * size.y > LARGE_AREA);
    if (plainMiddle && fill.a > 0)
        list.AddQuad({lines[1], lines[2]}, {fill.r * tint.r, fill.g * tint.g, fill.b * tint.b, fill.a * tint.a});
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (!plainMiddle || row != 1 || column != 1)
                list.AddQuad({{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}}, tint,
                             entry.texture, {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}});
}

} // namespace QuillmereGames::Fernhollow::Engine
