/*
 * Paints how far points of the water are from the shore and hands that picture to the water's
 * material. On awaking, the component collects the shore models; the paint function cuts their
 * triangles at the water's height into short stretches of shoreline, and every stretch darkens the
 * pixels near it. Positions are read once, in `Awake`, so a later move does not change the map.
 */
#include "engine/render/Sea.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

#include <glm/geometric.hpp>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

constexpr int MAP_PIXELS = 256;
constexpr float MAP_SIDE = 64;
constexpr float REACH = 6;
// 256 pixels over 64 units make 4 to a unit, so the reach of 6 units spans 24 pixels.
constexpr float PIXELS_PER_UNIT = MAP_PIXELS / MAP_SIDE;

/// The two points at which a triangle's edges cross the water, or none.
std::vector<Vec2> Waterline(const std::array<Vec3, 3>& triangle, float level) {
    std::vector<Vec2> points;
    for (int i = 0; i < 3; ++i) {
        const Vec3 from = triangle[i], to = triangle[(i + 1) % 3];
        // A corner exactly at the level counts as below, so a triangle has either no crossing or
        // two, and the division never meets a zero. Heights 1, 0 and -1 at level 0 cross on the
        // first and last edge only.
        if ((from.y > level) != (to.y > level)) {
            const Vec3 point = Lerp(from, to, (level - from.y) / (to.y - from.y));
            points.emplace_back(point.x, point.z);
        }
    }
    return points;
}

/// Darkens the map around a stretch of shore, given in pixels from its bottom left.
void MarkShore(Bitmap& map, Vec2 from, Vec2 to) {
    const float reach = REACH * PIXELS_PER_UNIT;
    const glm::ivec2 first = glm::max(glm::min(from, to) - reach, 0.0f);
    // For a stretch far off the map `last` falls short of `first`, and the loops do nothing.
    const glm::ivec2 last = glm::min(glm::max(from, to) + reach, MAP_PIXELS - 1.0f);
    const Vec2 along = to - from;
    // Two equal points would otherwise divide by zero; with this floor the distance is simply the
    // one to that point.
    const float squaredLength = std::max(glm::dot(along, along), 1e-6f);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = Vec2(x, y) + 0.5f - from;
            const float distance = glm::distance(offset, along * Clamp01(glm::dot(offset, along) / squaredLength));
            // `y` counts from the bottom, the bitmap's rows from the top.
            std::uint8_t& value = map.At(x, MAP_PIXELS - 1 - y).r;
            // The nearest stretch wins, so they may come in any order. A pixel 12 of 24 away gets
            // 127.
            value = std::min(value, static_cast<std::uint8_t>(Clamp01(distance / reach) * 255));
        }
    }
}

Bitmap PaintShoreMap(const std::vector<Drawable>& shores, Vec2 corner, float level) {
    Bitmap map(MAP_PIXELS, MAP_PIXELS, {255, 255, 255, 255});
    for (const Drawable& shore : shores)
        for (const auto& triangle : shore.mesh->Triangles(shore.world))
            if (const std::vector<Vec2> line = Waterline(triangle, level); !line.empty())
                MarkShore(map, (line[0] - corner) * PIXELS_PER_UNIT, (line[1] - corner) * PIXELS_PER_UNIT);
    return map;
}

} // namespace

COMPONENT(Sea);

void Sea::Describe(Fields<Sea>& fields) {
    FIELDS(_shores);
}

void Sea::Awake() {
    std::vector<Drawable> shores;
    for (const Ref<MeshRenderer>& shore : _shores)
        if (shore->Model())
            shores.push_back(shore->ToDrawable());
    const Vec3 center = Transform().Position();
    const Vec2 corner = Vec2(center.x, center.z) - MAP_SIDE / 2;
    // Captured by value, so that the function depends neither on this call's locals nor on the
    // component.
    const auto paint = [=] { return PaintShoreMap(shores, corner, center.y); };

    Material& water = *Object().Require<MeshRenderer>().OwnMaterial();
    water.SetTexture("_ShoreMap", std::make_shared<Texture>(MAP_PIXELS, MAP_PIXELS, paint));
    water.SetVector("_ShoreArea", {corner, MAP_SIDE, REACH});
}

} // namespace QuillmereGames::Fernhollow::Engine
