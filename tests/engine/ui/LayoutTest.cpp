/*
 * Builds canvases from YAML text, lets frames run and compares the pixel rectangles of nodes,
 * looked up by path, with values worked out by hand. The pixel origin is the lower left corner and
 * y grows upwards. Later steps in a test start from the scene the earlier ones left, so their
 * order matters.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "support/CanvasTest.h"

namespace QuillmereGames::Fernhollow::Testing {

using namespace Engine;
using Geometry = CanvasTest;

TEST_F(Geometry, AnchorsSizesAndMarginsPlaceARectangle) {
    // Margins run top, right, bottom, left: [1, 2, 3, 4] on 540 by 960 leaves x from 4 to 538 and
    // y from 3 to 959. Without an anchor, a sized box is centred, so "at: [0, -40]" puts its
    // middle at (270, 440).
    const std::pair<std::string, Rect> cases[] = {
        {"{}", {{0, 0}, {540, 960}}},
        {"{margin: [1, 2, 3, 4]}", {{4, 3}, {538, 959}}},
        {"{size: [200, 60], at: [0, -40]}", {{170, 410}, {370, 470}}},
        {"{anchor: topRight, size: 48, at: [-8, -8]}", {{484, 904}, {532, 952}}},
        {"{anchor: bottomEdge, size: [0, 80], margin: [0, 16, 0, 16]}", {{16, 0}, {524, 80}}},
        {"{anchorMin: [0.5, 0], anchorMax: [1, 0.25]}", {{270, 0}, {540, 240}}}};
    for (const auto& [authored, pixels] : cases) {
        SCOPED_TRACE(authored);
        Build("- {name: Box, RectTransform: " + authored + "}");
        ExpectPixels("Box", pixels);
    }
}

TEST_F(Geometry, TheCanvasIsACentredPortraitColumnAtAnyWindowShape) {
    canvas = Create("{Canvas: {}, RectTransform: {}, children: [{name: All, RectTransform: {}},"
                    " {name: Corner, RectTransform: {anchor: topLeft, size: 60}}]}");
    // The scale is the smaller of width / 540 and height / 960. At 1000 by 480 it is 0.5, so the
    // column is 270 wide, starts at (1000 - 270) / 2 = 365 and shows the corner of 60 as 30. A
    // taller window, such as 360 by 800, is filled to its full height.
    const std::tuple<glm::ivec2, Rect, float> cases[] = {{{540, 960}, {{0, 0}, {540, 960}}, 60},
                                                         {{360, 800}, {{0, 0}, {360, 800}}, 40},
                                                         {{1080, 1920}, {{0, 0}, {1080, 1920}}, 120},
                                                         {{1000, 480}, {{365, 0}, {635, 480}}, 30}};
    for (const auto& [window, column, side] : cases) {
        Screen::SetSize(window);
        Frames(1);
        ExpectPixels("All", column);
        ExpectPixels("Corner", {{column.min.x, column.max.y - side}, {column.min.x + side, column.max.y}});
    }
}

TEST_F(Geometry, NestedLayoutsFollowTheirChildrenInOneFrame) {
    Build(R"(
- name: List
  RectTransform: {anchor: topEdge}
  VerticalLayout: {spacing: 10, padding: 20}
  SizeFitter: {}
  children:
    - name: Grid
      RectTransform: {}
      GridLayout: {columns: 2, cellHeight: 50, spacing: 4}
      SizeFitter: {}
      children: [{name: A, RectTransform: {}}, {name: B, RectTransform: {}}, {name: C, RectTransform: {}}]
    - name: Row
      RectTransform: {size: [0, 40]}
      HorizontalLayout: {share: true, spacing: 20}
      children: [{name: Left, RectTransform: {}}, {name: Right, RectTransform: {}}])");
    // Two grid rows take 50 + 4 + 50 = 104, so the list is 20 + 104 + 10 + 40 + 20 = 194 high and
    // its lower edge lies at 960 - 194 = 766.
    ExpectPixels("List", {{0, 766}, {540, 960}});
    ExpectPixels("List/Grid/C", {{20, 836}, {268, 886}});
    ExpectPixels("List/Row/Right", {{280, 786}, {520, 826}});

    // An inactive child gives up its cell: C moves up to the first row, and the list shrinks by 54
    // within the same frame.
    At("List/Grid/A").SetActive(false);
    Frames(1);
    ExpectPixels("List/Grid/C", {{272, 890}, {520, 940}});
    ExpectPixels("List", {{0, 820}, {540, 960}});

    // With the layout disabled, the row must stay where it was last put although the grid above it
    // is gone. Enabling it again has to trigger a new placement by itself.
    Get<VerticalLayout>("List").SetEnabled(false);
    At("List/Grid").Destroy();
    Frames(1);
    ExpectPixels("List/Row", {{20, 840}, {520, 880}});
    Get<VerticalLayout>("List").SetEnabled(true);
    Frames(1);
    ExpectPixels("List/Row", {{20, 900}, {520, 940}});
}

TEST_F(Geometry, AFittedLabelInARowIsLaidOutOnlyWhenChangedAndVisible) {
    Build(R"(
- name: Row
  RectTransform: {size: [400, 80]}
  CanvasGroup: {}
  HorizontalLayout: {}
  children:
    - {name: Price, RectTransform: {}, Label: {text: "1"}, SizeFitter: {width: true}}
    - {name: Icon, RectTransform: {size: 20}})");
    auto& price = Get<Label>("Row/Price");
    const int layouts = price.LayoutCount();
    const auto placement = price.Transform().WorldVersion();
    const Rect shortPrice = Pixels("Row/Price");
    EXPECT_NEAR(shortPrice.Center().y, 480, 0.01);

    // Setting an equal text must not count as a change, or the transform would get a new version.
    price.SetText("1");
    Frames(3);
    EXPECT_EQ(price.Transform().WorldVersion(), placement);

    // At alpha 0 the new text is stored but not laid out, so the count stays put until the group
    // is visible again.
    Get<CanvasGroup>("Row").SetAlpha(0);
    price.SetText("966.05AF");
    Frames(3);
    EXPECT_EQ(price.LayoutCount(), layouts);

    Get<CanvasGroup>("Row").SetAlpha(1);
    Frames(1);
    EXPECT_GT(Pixels("Row/Price").Width(), 4 * shortPrice.Width());
    // The icon has to follow the label's new width in the frame that lays the text out, not one
    // frame later.
    EXPECT_NEAR(Pixels("Row/Icon").min.x, Pixels("Row/Price").max.x, 0.01);
}

} // namespace QuillmereGames::Fernhollow::Testing
