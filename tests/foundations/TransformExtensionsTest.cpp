/*
 * Checks the rectangle helpers of TransformExtensions on a small canvas: overlap tests, the
 * removal of children and the search for a random free place. A test lays out its objects from a
 * short text with Build, finds them again by name and compares what the helpers report.
 */
#include "foundations/TransformExtensions.h"

#include "engine/ui/Screen.h"
#include "support/CanvasTest.h"

namespace QuillmereGames::Fernhollow::Testing {

using namespace Engine;
using Rectangles = CanvasTest;

TEST_F(Rectangles, TouchingEdgesAndTheTargetItselfDoNotOverlap) {
    Build("- {name: A, RectTransform: {size: 100}}\n- {name: B, RectTransform: {size: 100, at: [100, 0]}}");
    auto& target = Get<RectTransform>("A");
    const RectTransform* const others[] = {&Get<RectTransform>("B")};
    EXPECT_FALSE(TransformExtensions::CheckForChildOverlaps(*canvas, target));
    EXPECT_FALSE(TransformExtensions::CheckForOverlaps(others, target));

    // Turned by 45 degrees, the square of side 100 is bounded by 100 * sqrt(2) = 141.42, so it now
    // reaches about 20 units into B, whose edge it only touched before.
    target.Transform().SetLocalEuler({0, 0, 45});
    EXPECT_NEAR(TransformExtensions::GetWorldSpaceRect(target).Width(), 141.42, 0.01);
    EXPECT_TRUE(TransformExtensions::CheckForChildOverlaps(*canvas, target));
    EXPECT_TRUE(TransformExtensions::CheckForOverlaps(others, target));

    TransformExtensions::DestroyChildren(*canvas);
    Frames(1);
    EXPECT_TRUE(canvas->Children().empty());
}

TEST_F(Rectangles, ARandomPlaceLiesWithinTheBoundsAtAnyScaleAndTriesRunOut) {
    Screen::SetSize({270, 480});
    Build("- {name: Bounds, RectTransform: {size: [300, 200]}}\n- {name: Coin, RectTransform: {size: 100}}");
    Vec2 position;
    const auto place = [&](const std::function<bool()>& overlaps, int tries) {
        return TransformExtensions::TryGetRandomPositionInBounds(Get<RectTransform>("Bounds"),
                                                                 Get<RectTransform>("Coin"), position, overlaps, tries);
    };
    ASSERT_TRUE(place({}, 1));
    // At this screen size the coin's 100 units cover 50 pixels, so it reaches 25 pixels to either
    // side of the position, which is therefore its centre in pixels.
    ExpectPixels("Coin", {position - 25.0f, position + 25.0f});

    int checks = 0;
    const auto alwaysOverlaps = [&] {
        // The 0.01 allows for rounding when the coin lies right against an edge.
        EXPECT_TRUE(Pixels("Bounds").Contains(Pixels("Coin").min + 0.01f));
        EXPECT_TRUE(Pixels("Bounds").Contains(Pixels("Coin").max - 0.01f));
        ++checks;
        return true;
    };
    EXPECT_FALSE(place(alwaysOverlaps, 50));
    EXPECT_EQ(checks, 50);
    // A failed search leaves zero behind and not the last place tried. With no tries at all, even
    // the empty check that passed above fails.
    EXPECT_EQ(position, Vec2(0));
    EXPECT_FALSE(place({}, 0));
}

} // namespace QuillmereGames::Fernhollow::Testing
