/*
 * Builds meshes from one-line descriptions and measures them, or checks the error they raise.
 * Build wraps the line as a list of one shape and loads it; Volume then sums over the mesh's
 * triangles, so a missing or flipped face changes the figure. Pieces named by use come either from
 * files written during a test or from the models folder of the content.
 */
#include "engine/render/Mesh.h"
#include "engine/scene/Content.h"
#include "support/EngineTest.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

class Model : public Testing::EngineTest {
protected:
    static Mesh Build(const std::string& line) {
        return std::move(*Mesh::Load(Node::Parse("- " + line, "model.yaml")));
    }

    /// Right only for a closed surface that faces outwards: a hole or a flipped face far from the origin shows.
    static float Volume(const Mesh& mesh) {
        // Adds the signed volumes of the tetrahedra that join each triangle to the point (-3, -5,
        // -7). Measured from the origin, a face lying on the plane y = 0 would add nothing, and a
        // missing base would go unnoticed.
        double volume = 0;
        for (const auto& [a, b, c] : mesh.Triangles(glm::mat4(1)))
            volume += glm::dot(a + Vec3(3, 5, 7), glm::cross(b - a, c - a)) / 6;
        return static_cast<float>(volume);
    }
};

TEST_F(Model, ShapesAreClosedFaceOutwardsAndStandWhereTheyAreToldTo) {
    // Expected volumes follow from geometry: taper 0 makes a box of 3 a pyramid, 27 / 3 = 9, and a
    // hole of 0.5 leaves 2π(1 - 0.25) = 4.71. The torus figures fit a tube of six sides: its
    // section is 0.65 where a circle has 0.79, and it reaches 2 + 0.5 cos 30° = 2.433.
    const struct {
        const char* line;
        float volume;
        // The box stands on y = 0, while the wheel is centred on the origin. In the group case the
        // box at z 2 turns to x 2 and is doubled to x 4 with half a side of 1, hence 3 to 5.
        Vec3 min, max;
    } cases[] = {
        {"{box: [2, 1, 4]}", 8, {-1, 0, -2}, {1, 1, 2}},
        {"{box: 2, bevel: 0.1}", 7.89f, {-1, 0, -1}, {1, 2, 1}},
        {"{box: 3, taper: 0}", 9, {-1.5, 0, -1.5}, {1.5, 3, 1.5}},
        {"{cylinder: [1, 2], sides: 64, hole: 0.5}", 4.71f, {-1, 0, -1}, {1, 2, 1}},
        {"{cylinder: [1, 2], sides: 64, arc: 180}", 3.14f, {-1, 0, 0}, {1, 2, 1}},
        {"{wheel: [1, 2], sides: 64}", 6.28f, Vec3(-1), Vec3(1)},
        {"{cone: [1, 3], sides: 64}", 3.14f, {-1, 0, -1}, {1, 3, 1}},
        {"{sphere: [1, 2, 1], sides: 64}", 8.35f, {-1, 0, -1}, {1, 4, 1}},
        {"{dome: 1, sides: 64}", 2.09f, {-1, 0, -1}, {1, 1, 1}},
        {"{lathe: [[1, 1], [1, 0]], sides: 64}", 3.14f, {-1, 0, -1}, {1, 1, 1}},
        {"{torus: [2, 0.5], sides: 64}", 8.15f, {-2.433, 0, -2.433}, {2.433, 1, 2.433}},
        {"{roof: [4, 1, 2]}", 4, {-2, 0, -1}, {2, 1, 1}},
        {"{roof: [4, 1, 2], thick: 0.5}", 4, {-2, 0, -1}, {2, 1.5, 1}},
        {"{arch: [4, 3, 1], thick: 1, square: true, sides: 64}", 8.43f, {-2, 0, -0.5}, {2, 3, 0.5}},
        {"{plate: [[0, 0], [0, 2], [1, 0]], thick: 1}", 1, {0, 0, -0.5}, {1, 2, 0.5}},
        {"{slab: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], height: 2}", 6, Vec3(0), Vec3(2)},
        {"{beam: [[0, 0, 0], [0, 3, 0]], thick: 1}", 3, {-0.5, 0, -0.5}, {0.5, 3, 0.5}},
        {"{box: 1, at: [2, 3], mirror: x}", 2, {-2.5, 0, 2.5}, {2.5, 1, 3.5}},
        {"{box: 1, row: [[3, 2], [2, 0, 2]]}", 6, {-2.5, 0, -0.5}, {2.5, 3, 0.5}},
        {"{box: 1, ring: [2, 2, 180], y: 1}", 2, {-2.5, 1, -0.5}, {2.5, 2, 0.5}},
        {"{box: 1, spokes: [4, 1], turn: 90}", 4, {-0.5, -2, -2}, {0.5, 2, 2}},
        {"{group: [{box: 1, at: [0, 2], center: true}], turn: 90, scale: 2}", 8, {3, -1, -1}, {5, 1, 1}},
    };
    for (const auto& [line, volume, min, max] : cases) {
        const Mesh mesh = Build(line);
        // A mirrored copy with its winding left as it was would count negative, and the mirror
        // case would give 0 instead of 2.
        EXPECT_NEAR(Volume(mesh), volume, 0.02) << line;
        EXPECT_LT(glm::distance(mesh.LocalBounds().min, min) + glm::distance(mesh.LocalBounds().max, max), 0.02)
            << line;
    }
}

TEST_F(Model, PiecesTakeFormulasAndColoursAndJitterRepeats) {
    const auto piece =
        data.Write("post.yaml", "params: {h: 1, paint: red}\nshapes: [{box: [1, (h + 1)*2, 1], color: $paint}]");
    const auto pair =
        data.Write("pair.yaml", "params: {h: 1}\nshapes: [{use: " + piece.string() + ", h: h/2, paint: 000100}]");
    const Mesh mesh = Build("{use: " + pair.string() + ", h: 4, glow: 1}");
    // The 4 goes to pair.yaml, whose h/2 hands 2 to post.yaml, and (2 + 1)*2 makes 6. The defaults
    // would give 3.
    EXPECT_FLOAT_EQ(mesh.LocalBounds().max.y, 6);
    // 000100 must stay a colour: read as the number 100 it would lose its leading zeros.
    EXPECT_EQ(mesh.Vertices().front().color, (Pixel{0, 1, 0, 255}));

    const auto rock = [](const char* line) { return Build(line).Triangles(glm::mat4(1)); };
    EXPECT_EQ(rock("{use: rock}"), rock("{use: rock}"));
    EXPECT_NE(rock("{use: rock}"), rock("{use: rock, seed: 1}"));
    EXPECT_EQ(Build("{use: rock}").LocalBounds().min.y, 0);
}

TEST_F(Model, EverySharedPieceBuilds) {
    // A piece has to build from its default parameters, as nothing but its name is given. The
    // palette is passed over, and subfolders are not searched.
    for (const auto& file : std::filesystem::directory_iterator(Content::Current().Folder() / "models"))
        if (file.is_regular_file() && file.path().stem() != "palette")
            EXPECT_GT(Volume(Build("{use: " + file.path().stem().string() + "}")), 0) << file.path();
}

TEST_F(Model, MistakesAreNamedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {{"{blob: 1}", "unknown shape 'blob'"},
                                                         {"{box: 1, sides: 3}", "a box has no 'sides'"},
                                                         {"{box: [1, 2]}", "list of 3 numbers"},
                                                         {"{box: 1, y: h + 1}", "'h + 1'"},
                                                         {"{box: 1, y: 1/0}", "'1/0'"},
                                                         {"{box: 1, color: mauve}", "'mauve'"},
                                                         {"{box: 0}", "has no size"},
                                                         {"{box: 1, row: [9999, 1]}", "count from"},
                                                         {"{use: tree, hue: red}", "'hue'"},
                                                         {"{use: unicorn}", "models/unicorn.yaml"}};
    for (const auto& [line, problem] : cases)
        EXPECT_THAT([text = line] { Build(text); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith("model.yaml:1"), testing::HasSubstr(problem))));
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Engine
