/*
 * Paints pictures read from YAML into a draw list and measures the triangles that come out. Bounds
 * and area are checked together, because a wrong shape can still have the right bounds.
 */
#include "engine/ui/Picture.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

#include <glm/common.hpp>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

using Pictures = Testing::EngineTest;

TEST_F(Pictures, CoverTheFilledPartOfTheirBox) {
    struct Case {
        const char* yaml;
        Rect bounds;
        float area;
    };
    // In a box of 200 by 100, a quarter radial fill is the quadrant of larger x and y, 100 * 50 =
    // 5000. The sprite alone is centred as a 100 by 100 square, while tiling covers the whole box
    // without sticking out.
    const Case cases[] = {{"{fillAmount: 0.25}", {{0, 0}, {50, 100}}, 5000},
                          {"{fillMethod: radial, fillAmount: 0.25}", {{100, 50}, {200, 100}}, 5000},
                          {"{fillMethod: radial, fillAmount: 0.75}", {{0, 0}, {200, 100}}, 15000},
                          {"{sprite: icons/cash.svg}", {{50, 0}, {150, 100}}, 10000},
                          {"{sprite: icons/cash.svg, tile: 32}", {{0, 0}, {200, 100}}, 20000}};
    for (const auto& [yaml, bounds, area] : cases) {
        DrawList list;
        list.Reset({200, 100});
        Read<Picture>(Node::Parse(yaml, "test.yaml")).PaintPicture(list, {{0, 0}, {200, 100}}, {});

        const auto vertices = list.Vertices();
        // Starts inside out, so that the first vertex sets both corners.
        Rect painted{Vec2(1000), Vec2(-1000)};
        for (const DrawList::Vertex& vertex : vertices)
            painted = {glm::min(painted.min, glm::round(vertex.position)),
                       glm::max(painted.max, glm::round(vertex.position))};
        float covered = 0;
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            const Vec2 a = vertices[i + 1].position - vertices[i].position;
            const Vec2 b = vertices[i + 2].position - vertices[i].position;
            // Half the cross product is a signed area, so a triangle wound the other way would
            // subtract. A 50 by 100 rectangle gives two triangles of 2500.
            covered += (a.x * b.y - a.y * b.x) / 2;
        }
        EXPECT_EQ(painted, bounds) << yaml;
        EXPECT_NEAR(covered, area, 1) << yaml;
    }
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Engine
