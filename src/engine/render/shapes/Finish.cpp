#include "engine/render/shapes/Finish.h"

#include "engine/render/shapes/ShapeLine.h"

#include <glm/geometric.hpp>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

/// The least upward part of the normal of a face that takes the `top` colour.
constexpr float TOP_STEEPNESS = 0.55f;
/// Smooth shading leaves an edge sharp when the cosine between its faces is below this.
constexpr float CREASE = 0.45f;
/// Shapes darken towards their foot, which stands in for the light that their surroundings keep from it.
constexpr float FOOT_DARKENING = 0.13f;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

Vec3 SmoothNormal(const Solid& solid, Vec3 corner, Vec3 faceNormal) {
    Vec3 sum(0);
    for (const Face& face : solid.faces)
        for (const Vec3 other : face.corners)
            if (glm::distance(corner, other) < 1e-4f && glm::dot(face.Normal(), faceNormal) > CREASE)
                sum += face.Normal();
    return glm::normalize(sum);
}

} // namespace

Finish Finish::ChangedBy(ShapeLine& line) const {
    Finish changed = *this;
    changed.color = line.Paint("color").value_or(color);
    if (const auto paint = line.Paint("top"))
        changed.top = paint;
    if (const auto paint = line.Paint("stripes"))
        changed.stripes = paint;
    changed.shade *= line.Number("shade", 1);
    changed.glow = line.Number("glow", glow);
    changed.mottle = line.Number("mottle", mottle);
    changed.smooth |= line.Flag("smooth");
    return changed;
}

void Finish::Paint(const Solid& solid, Dice dice, std::vector<Vertex>& vertices,
                   std::vector<std::uint32_t>& indices) const {
    const Bounds extent = solid.Extent();
    const float darkeningPerUnit = FOOT_DARKENING * (1 - glow) / std::max(extent.Size().y, 0.5f);
    for (const Face& face : solid.faces) {
        const Vec3 normal = face.Normal();
        if (normal == Vec3(0))
            continue;
        const Color paint = top && normal.y > TOP_STEEPNESS ? *top : stripes && face.striped ? *stripes : color;
        const float faceShade = shade * (face.cap ? 1 : dice.Around(1, mottle));
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec3 corner : face.corners) {
            const Vec3 rgb = Vec3(paint.ToVec4()) * faceShade * (1 - (extent.max.y - corner.y) * darkeningPerUnit);
            vertices.push_back({corner,
                                smooth ? SmoothNormal(solid, corner, normal) : normal,
                                {ToByte(rgb.r), ToByte(rgb.g), ToByte(rgb.b), ToByte(glow)}});
        }
        for (std::uint32_t i = 2; i < face.corners.size(); ++i)
            indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
}

} // namespace QuillmereGames::Fernhollow::Engine
