/*
 * Collects quads as triangles in target pixels, grouped into batches that each need one draw call.
 * `AddQuad` drops what cannot be seen, trims the rest against the active cuts in local
 * coordinates, and passes it to `AddPolygon`, which transforms it. The transform, clip and mask
 * state at that moment decides where it lands and which batch takes it. `Reset` has to come first,
 * since it lays down the clip that all others are measured against.
 */
#include "engine/render/DrawList.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

using Vertex = DrawList::Vertex;

constexpr float TOLERANCE = 0.001f;

// Half transparent red, (1, 0, 0, 0.5), becomes (128, 0, 0, 128).
Pixel Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    const auto byte = [&](float channel) {
        return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * alpha * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

template <class Map>
Rect BoundsOf(const Rect& area, Map map) {
    // All four corners are mapped, since a rotation can make any of them the outermost.
    Rect bounds{map(area.min), map(area.min)};
    for (const Vec2 corner : {area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)})
        bounds = {glm::min(bounds.min, map(corner)), glm::max(bounds.max, map(corner))};
    return bounds;
}

// Keeps the part of a convex polygon on the side the normal points to, edge by edge; a corner
// right on the line stays. A polygon wholly on the other side comes back empty.
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, const DrawList::HalfPlane& plane) {
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from.position - plane.point, plane.normal);
        const float toDepth = glm::dot(to.position - plane.point, plane.normal);
        if (fromDepth >= 0)
            kept.push_back(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // Just one of the depths is negative here, so the divisor cannot be zero. Depths of 3
            // and -1 give t = 0.75. The colour needs no blending, as all corners of a quad share
            // one tint.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.premultipliedColor});
        }
    }
    return kept;
}

} // namespace

void DrawList::Reset(Vec2 targetSize) {
    vertices.clear();
    batches.clear();
    masks.clear();
    cuts.clear();
    clips = {{{0, 0}, targetSize}};
    alpha = 1;
    paintingMask = outsideMask = false;
    SetTransform(glm::mat4(1));
}

void DrawList::SetTransform(const glm::mat4& localToPixels) {
    xAxis = Vec2(localToPixels[0]);
    yAxis = Vec2(localToPixels[1]);
    origin = Vec2(localToPixels[3]);

    // Steps of half an octave, rounded up: shrinking a raster a little looks better than stretching it.
    const float zoom = std::max(glm::length(xAxis), glm::length(yAxis)) / canvasScale;
    // A zoom of 1.5 gives 1.07, rounded up to 2 half octaves, so a scale of 2. The 0.1 keeps a
    // zoom barely above a step, such as 1.02, from jumping to the next. The clamp also keeps a
    // zoom of 0 away from the logarithm.
    const float steps = std::ceil(std::log2(std::clamp(zoom, 0.25f, 4.0f)) * 2 - 0.1f);
    rasterScale = canvasScale * std::exp2(steps / 2);
    // True only without rotation, mirroring or skew, and when one raster pixel covers one target
    // pixel.
    pixelExact = glm::distance(xAxis, Vec2(rasterScale, 0)) + glm::distance(yAxis, Vec2(0, rasterScale)) < TOLERANCE;
}

void DrawList::AddQuad(const Rect& area, Color color, const std::shared_ptr<Texture>& texture, const Rect& uv) {
    // A mask's shape ignores transparency, so a faded element still masks its content fully.
    const Pixel tint = Premultiplied(color.WithAlpha(paintingMask ? 1 : color.a * alpha));
    if (tint.a == 0 || area.Width() <= 0 || area.Height() <= 0 || !CanShow(area))
        return;
    Vertex corners[] = {{area.min, uv.min, tint},
                        {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, tint},
                        {area.max, uv.max, tint},
                        {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, tint}};
    if (cuts.empty())
        return AddPolygon(corners, texture);

    // Each cut can change the number of corners, so the fixed array no longer does.
    std::vector<Vertex> polygon(std::begin(corners), std::end(corners));
    for (const HalfPlane& plane : cuts)
        polygon = Cut(polygon, plane);
    AddPolygon(polygon, texture);
}

void DrawList::PushClip(const Rect& pixels) {
    // A clip never reaches beyond the one below it. If they do not meet, it has no size rather
    // than a negative one: 120 to 150 within 0 to 100 becomes 120 to 120.
    const Vec2 min = glm::max(clips.back().min, glm::round(pixels.min));
    clips.push_back({min, glm::max(min, glm::min(clips.back().max, glm::round(pixels.max)))});
}

void DrawList::BeginMask() {
    // Pushed before the shape is painted, so the shape's batches already count this mask in their
    // depth.
    masks.push_back({batches.size(), batches.size()});
    paintingMask = true;
}

void DrawList::EndMask() {
    masks.back().endBatch = batches.size();
    paintingMask = false;
}

void DrawList::PopMask() {
    // Repeats only the batches between `BeginMask` and `EndMask`, reusing their vertices. Each is
    // copied first, because `push_back` may move the vector's elements.
    for (std::size_t i = masks.back().firstBatch; i < masks.back().endBatch; ++i) {
        Batch removal = batches[i];
        removal.stencil = Stencil::RemoveMask;
        batches.push_back(std::move(removal));
    }
    masks.pop_back();
}

Vec2 DrawList::Snapped(Vec2 point) const {
    // Rounds in pixels and converts back. With scale 2 and origin 0, 3.3 is pixel 6.6, which goes
    // to 7 and returns as 3.5. The tolerance sends values just short of a half upwards too, so
    // rounding errors do not make neighbours differ.
    return pixelExact ? (glm::floor(ToPixels(point) + 0.5f + TOLERANCE) - origin) / rasterScale : point;
}

Rect DrawList::VisibleArea() const {
    // Zero means that the transform flattens everything to a line or point and has no inverse.
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {};
    return BoundsOf(clips.back(), [&](Vec2 pixel) {
        const Vec2 p = pixel - origin;
        return Vec2(p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y) / determinant;
    });
}

bool DrawList::CanShow(const Rect& area) const {
    return BoundsOf(area, [this](Vec2 point) { return ToPixels(point); }).Overlaps(clips.back());
}

DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture) {
    const int depth = static_cast<int>(masks.size());
    const Stencil stencil = paintingMask ? Stencil::AddMask : outsideMask ? Stencil::Outside : Stencil::Inside;
    // Only the last batch can grow, as its vertices must stay contiguous. A removal batch never
    // fits, so nothing is added to its reused range.
    const auto fits = [&](const Batch& batch) {
        return batch.texture == texture && batch.clip == clips.back() && batch.stencil == stencil &&
               batch.maskDepth == depth;
    };
    if (batches.empty() || !fits(batches.back()))
        batches.push_back({texture, clips.back(), stencil, depth, static_cast<int>(vertices.size())});
    return batches.back();
}

void DrawList::AddPolygon(std::span<Vertex> corners, const std::shared_ptr<Texture>& texture) {
    for (Vertex& corner : corners)
        corner.position = ToPixels(corner.position);
    // A fan around the first corner, which suits convex polygons only: four corners give the
    // triangles 0 1 2 and 0 2 3. Fewer than three give nothing.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // Has to precede the insertion, because a new batch takes the present vertex count as its
        // first vertex.
        BatchFor(texture).vertexCount += 3;
        vertices.insert(vertices.end(), {corners[0], corners[i - 1], corners[i]});
    }
}

} // namespace QuillmereGames::Fernhollow::Engine
