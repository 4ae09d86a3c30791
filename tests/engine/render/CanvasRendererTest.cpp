/*
 * Paints shapes into a DrawList, renders that list off screen and checks single pixels of the
 * result. The fixture owns one list, sized to a square of 200 by 200; a test fills it through
 * sprites or direct quads and then calls Draw, which replays it into a target of the same size.
 * One canvas unit is therefore one pixel, and expected coordinates can be worked out by hand.
 */
#include "engine/render/CanvasRenderer.h"

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Content.h"
#include "engine/scene/Reader.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int SIDE = 200;
const Rect WHOLE{{0, 0}, {SIDE, SIDE}};
constexpr Color RED{1, 0, 0, 1}, BLUE{0, 0, 1, 1};
constexpr Pixel RED_PIXEL{255, 0, 0, 255}, BLUE_PIXEL{0, 0, 255, 255}, CLEAR{};

class CanvasDrawing : public Testing::EngineTest {
protected:
    CanvasDrawing() { list.Reset(WHOLE.Size()); }

    /// Indexed with y up, as the canvas is.
    Bitmap Draw() {
        RenderTarget target(SIDE, SIDE);
        const RenderTarget::Scope scope(target);
        Graphics::Current().Clear({0, 0, 0, 0});
        CanvasRenderer::Current().Draw(list);
        Bitmap picture = target.Read();
        picture.FlipVertically();
        return picture;
    }

    // Errors carry the file name given here, which the test of faulty sprites looks for as
    // test.yaml:1.
    static std::shared_ptr<Sprite> SpriteOf(const std::string& yaml) {
        return Read<std::shared_ptr<Sprite>>(Node::Parse(yaml, "test.yaml"));
    }

    DrawList list;
};

// The outer mask is a circle of radius 100, the inner one the left half. At (80, 50) both let red
// through; (120, 50) fails the inner and stays clear. After the first PopMask the band reaches x
// 150 again, and with SetOutsideMask the last quad colours (5, 5) but leaves the red at (80, 50).
TEST_F(CanvasDrawing, NestedMasksInvertAndComeOffAgain) {
    list.BeginMask();
    SpriteOf("{radius: 999}")->Paint(list, WHOLE, {});
    list.EndMask();
    list.BeginMask();
    list.AddQuad({{0, 0}, {100, SIDE}}, {});
    list.EndMask();
    list.AddQuad(WHOLE, RED);
    list.PopMask();
    list.AddQuad({{0, 90}, {SIDE, 110}}, BLUE);
    list.SetOutsideMask(true);
    list.AddQuad({{0, 0}, {SIDE, 60}}, BLUE);
    list.SetOutsideMask(false);
    list.PopMask();

    const Bitmap picture = Draw();
    EXPECT_EQ(picture.At(80, 50), RED_PIXEL);
    EXPECT_EQ(picture.At(120, 50), CLEAR);
    EXPECT_EQ(picture.At(5, 195), CLEAR);
    EXPECT_EQ(picture.At(50, 100), BLUE_PIXEL);
    EXPECT_EQ(picture.At(150, 100), BLUE_PIXEL);
    EXPECT_EQ(picture.At(5, 5), BLUE_PIXEL);
}

TEST_F(CanvasDrawing, ClipsIntersectAndDropWhatTheyHide) {
    list.PushClip({{0, 0}, {100, SIDE}});
    list.PushClip({{0, 0}, {SIDE, 100}});
    // Both clips together leave x and y from 0 to 99, so this quad must be dropped before it adds
    // a vertex.
    list.AddQuad({{150, 0}, {160, 10}}, BLUE);
    EXPECT_TRUE(list.Vertices().empty());
    list.AddQuad(WHOLE, RED);

    const Bitmap picture = Draw();
    EXPECT_EQ(picture.At(99, 99), RED_PIXEL);
    EXPECT_EQ(picture.At(100, 99), CLEAR);
    EXPECT_EQ(picture.At(99, 100), CLEAR);
}

// (6, 194) and (5, 193) mirror each other across the corner's diagonal, both about 19.8 from its
// centre at (20, 180) with radius 20. The edge therefore fades in alpha while red stays at 255.
TEST_F(CanvasDrawing, APanelHasSmoothCornersALipAndNoSeams) {
    SpriteOf("{radius: 20, fill: FF0000, lip: 6, lipColor: 0000FF}")->Paint(list, WHOLE, {});

    const Bitmap picture = Draw();
    EXPECT_EQ(picture.At(1, 198), CLEAR);
    EXPECT_THAT(picture.At(6, 194), testing::FieldsAre(255, 0, 0, testing::Gt(0)));
    EXPECT_THAT(picture.At(5, 193).a, testing::AllOf(testing::Gt(0), testing::Lt(255)));
    for (int i = 0; i < SIDE; ++i) {
        EXPECT_EQ(picture.At(100, i), i < 6 ? BLUE_PIXEL : RED_PIXEL) << i;
        EXPECT_EQ(picture.At(i, 100), RED_PIXEL) << i;
    }
}

TEST_F(CanvasDrawing, EveryIconDrawsSomethingAndAllShareABatch) {
    for (const auto& file : std::filesystem::directory_iterator(Content::Current().Folder() / "icons")) {
        const std::string name = "icons/" + file.path().filename().string();
        SpriteOf(name)->Paint(list, {{0, 0}, {24, 24}}, {});
        const Bitmap raster = Svg(Content::Current().ReadBytes(name)).Rasterise(24);
        EXPECT_NE(raster, Bitmap(raster.Width(), raster.Height())) << name;
    }
    EXPECT_EQ(list.Batches().size(), 1);
}

TEST_F(CanvasDrawing, AFullAtlasStartsAfreshWithoutHarmingTheFrame) {
    SpriteOf("{fill: FF0000}")->Paint(list, {{0, 0}, {20, 20}}, {});
    // A weak pointer, so that the test itself does not keep the page alive; until Reset the list's
    // batch still needs it for drawing.
    const std::weak_ptr<Texture> firstPage = list.Batches().front().texture;
    for (int i = 0; i < 6; ++i)
        Atlas::Current().Get({1, {i}}, [] { return Atlas::Raster{Bitmap(2048, 2048)}; });

    EXPECT_EQ(Draw().At(10, 10), RED_PIXEL);
    list.Reset(WHOLE.Size());
    EXPECT_TRUE(firstPage.expired());
}

TEST_F(CanvasDrawing, AFaultySpriteFailsTheLoadWhereItIsNamed) {
    for (const char* yaml : {"icons/missing.svg", "theme.yaml", "{radios: 3}"})
        EXPECT_THAT([&] { SpriteOf(yaml); }, ThrowsMessage<ContentError>(HasSubstr("test.yaml:1"))) << yaml;
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Engine
