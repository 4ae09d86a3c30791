/*
 * Sends pointer events to controls built from YAML and checks clicks, values, scroll positions and
 * painted corners. BuildAndListen gathers the names of clicked buttons in one string, so an empty
 * string means no click and a repeated name a double one; Clicked taps, returns the string and
 * clears it. Points are in canvas pixels with y up. Events act when sent, while gliding advances
 * with Frames.
 */
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/CanvasTest.h"

#include <cmath>

namespace QuillmereGames::Fernhollow::Testing {

using namespace Engine;

namespace {
constexpr Vec2 CENTER{270, 480};

class Controls : public CanvasTest {
protected:
    /// Records the clicks of every button by its object's name.
    void BuildAndListen(const std::string& children) {
        Build(children);
        for (Button* button : canvas->GetAllInChildren<Button>())
            button->OnClick.AddListener([this, button] { clicks += button->Object().Name(); });
    }

    std::string Clicked(Vec2 point) {
        Tap(point);
        return std::exchange(clicks, "");
    }

    /// A view 200 high over three buttons of 400 each.
    ScrollView& BuildList(const std::string& group = "{}") {
        // Three buttons make 1200 in a view of 200, so scrolling ends at 1000. The view spans y
        // 380 to 580, which puts CENTER 100 below its top and on A until 300 has been scrolled.
        BuildAndListen("- name: View\n  CanvasGroup: " + group + R"(
  RectTransform: {size: 200}
  Mask: {}
  ScrollView: {content: List}
  children:
    - name: List
      RectTransform: {anchor: topEdge}
      VerticalLayout: {}
      SizeFitter: {}
      children:
        - {name: A, RectTransform: {size: 400}, Image: {}, Button: {}}
        - {name: B, RectTransform: {size: 400}, Image: {}, Button: {}}
        - {name: C, RectTransform: {size: 400}, Image: {}, Button: {}})");
        return Get<ScrollView>("View");
    }

    // 0 at the top of the list, growing as the content moves up.
    float Scrolled() const { return Pixels("View/List").max.y - Pixels("View").max.y; }

    /// Drags 100 pixels upward in five frames, and lets go.
    void Flick() {
        Send(Pointer::Down, CENTER);
        for (int step = 1; step <= 5; ++step) {
            Send(Pointer::Move, CENTER + Vec2(0, 20 * step));
            // Time has to pass between the moves, or the drag would have no speed to glide on.
            Frames(1);
        }
        Send(Pointer::Up, CENTER + Vec2(0, 100));
    }

    std::string clicks;
};
} // namespace

TEST_F(Controls, ATapGoesToTheTopmostTargetThatGroupsAndMasksAllow) {
    BuildAndListen(R"(
- {name: Back, RectTransform: {}, Button: {}}
- name: Window
  RectTransform: {size: 100}
  Mask: {}
  CanvasGroup: {alpha: 0}
  children:
    - {name: Front, RectTransform: {size: 300}, Image: {}, Button: {}}
    - {name: Caption, RectTransform: {}, Label: {text: Hello}})");
    EXPECT_EQ(Clicked(CENTER), "Front");
    // 60 to the side is within Front's 300 but outside the mask of 100.
    EXPECT_EQ(Clicked(CENTER + Vec2(60, 0)), "Back");
    Get<CanvasGroup>("Window").SetInteractable(false);
    // A group that is not interactable still blocks the tap; SetBlocksRaycasts(false) is what lets
    // it fall through to Back.
    EXPECT_EQ(Clicked(CENTER), "");
    Get<CanvasGroup>("Window").SetBlocksRaycasts(false);
    EXPECT_EQ(Clicked(CENTER), "Back");
}

TEST_F(Controls, ACardTakesTheTapsOnItsProgressBarButNotThoseOnItsDisabledButton) {
    BuildAndListen(R"(
- name: Card
  RectTransform: {}
  Button: {}
  children:
    - {name: Buy, RectTransform: {size: 100}, Image: {}, Button: {interactable: false}}
    - {name: Bar, RectTransform: {anchor: bottomEdge, size: [0, 20]}, Image: {}, Slider: {}})");
    // The disabled button swallows its tap, whereas the slider, which is not made interactable
    // here, leaves its tap to the card.
    EXPECT_EQ(Clicked(CENTER), "");
    EXPECT_EQ(Clicked({270, 10}), "Card");
}

TEST_F(Controls, APressThatIsCancelledLeavesOrIsDisabledDoesNotClick) {
    BuildAndListen("- {name: Buy, RectTransform: {size: 100}, Button: {}}");
    // The disabling comes last because Buy stays disabled afterwards and would make a later ending
    // pass by itself.
    const std::function<void()> endings[] = {[] { Send(Pointer::Cancel, CENTER); },
                                             [] {
                                                 Send(Pointer::Up, {0, 0});
                                             },
                                             [this] { Get<Button>("Buy").SetInteractable(false); }};
    for (const auto& end : endings) {
        Send(Pointer::Down, CENTER);
        end();
        Send(Pointer::Up, CENTER);
        EXPECT_EQ(clicks, "");
    }
}

TEST_F(Controls, AHeldButtonIsPaintedSmallerAboutItsCentreAndKeepsItsOwnScale) {
    Build("- {name: Buy, scale: 2, RectTransform: {anchor: bottomLeft, size: 50}, Image: {},"
          " Button: {pressedScale: 0.9}}");
    const auto paintedCorner = [] {
        DrawList list;
        Canvas::PaintAll(list);
        return list.Vertices().front().position.x;
    };
    Send(Pointer::Down, {50, 50});
    // Scale 2 makes the button 100 wide with its centre at 50; at 0.9 it is 90 wide, so the corner
    // moves to 50 - 45 = 5.
    EXPECT_NEAR(paintedCorner(), 5, 0.01);
    Send(Pointer::Up, {50, 50});
    EXPECT_NEAR(paintedCorner(), 0, 0.01);
    ExpectPixels("Buy", {{0, 0}, {100, 100}});
}

TEST_F(Controls, TogglesAndSlidersShowTheirValues) {
    Build(R"(
- name: Music
  RectTransform: {size: 100}
  Toggle: {mark: Tick}
  children: [{name: Tick, RectTransform: {}}]
- name: Volume
  RectTransform: {anchor: bottomLeft, size: [200, 20]}
  Slider: {interactable: true, handle: Knob}
  children: [{name: Knob, RectTransform: {size: 10}}])");
    EXPECT_FALSE(At("Music/Tick").ActiveSelf());
    Tap(CENTER);
    EXPECT_TRUE(At("Music/Tick").ActiveSelf());

    Send(Pointer::Down, {50, 10});
    EXPECT_NEAR(Pixels("Volume/Knob").Center().x, 50, 0.01);
    Send(Pointer::Move, {400, 300});
    EXPECT_EQ(Get<Slider>("Volume").Value(), 1);
    // NaN is neither below 0 nor above 1, so a plain range check would let it through.
    Get<Slider>("Volume").SetValue(std::nanf(""));
    EXPECT_EQ(Get<Slider>("Volume").Value(), 0);
}

TEST_F(Controls, ADragFromAButtonScrollsWithoutPressingButASlipStillTaps) {
    BuildList();
    // true comes last, which leaves A enabled for the slip below. The two drags scroll 100 in
    // total, so CENTER is still on A.
    for (const bool interactable : {false, true}) {
        Get<Button>("View/List/A").SetInteractable(interactable);
        const float before = Scrolled();
        Send(Pointer::Down, CENTER);
        Send(Pointer::Move, CENTER + Vec2(0, 50));
        Send(Pointer::Up, CENTER + Vec2(0, 50));
        EXPECT_NEAR(Scrolled() - before, 50, 0.01);
    }
    EXPECT_EQ(clicks, "");

    Send(Pointer::Down, CENTER);
    Send(Pointer::Move, CENTER + Vec2(0, 4));
    Send(Pointer::Up, CENTER + Vec2(0, 4));
    EXPECT_EQ(clicks, "A");
}

TEST_F(Controls, AFlickGlidesOnAndTheTapThatStopsItBuysNothing) {
    BuildList();
    Flick();
    Frames(5);
    const float caughtAt = Scrolled();
    // The drag alone gives 100; the rest was covered by gliding.
    EXPECT_GT(caughtAt, 130);
    EXPECT_EQ(Clicked(CENTER), "");
    Frames(10);
    EXPECT_EQ(Scrolled(), caughtAt);
    EXPECT_EQ(Clicked(CENTER), "A");
}

TEST_F(Controls, ScrollingStaysWithinTheContent) {
    ScrollView& view = BuildList();
    Send(Pointer::Wheel, CENTER, -100);
    // 1200 of content less the view's 200. Normalised positions count from the bottom, so this end
    // is 0.
    EXPECT_NEAR(Scrolled(), 1000, 0.01);
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0, 0.001);

    At("View/List/C").SetActive(false);
    Frames(2);
    EXPECT_NEAR(Scrolled(), 600, 0.01);

    view.ScrollIntoView(Get<RectTransform>("View/List/A"));
    EXPECT_EQ(Clicked(CENTER), "A");
}

TEST_F(Controls, AViewCanBePositionedBeforeItFadesIn) {
    BuildList("{alpha: 0}").SetVerticalNormalizedPosition(0.25f);
    Get<CanvasGroup>("View").SetAlpha(1);
    Frames(2);
    // 0.25 from the bottom is 0.75 * 1000 from the top; the place set while the view was invisible
    // must survive the first frames.
    EXPECT_NEAR(Scrolled(), 750, 0.01);
}

} // namespace QuillmereGames::Fernhollow::Testing
