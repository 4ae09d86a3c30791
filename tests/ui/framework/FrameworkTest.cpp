/*
 * Builds small scenes from inline YAML, then drives menus, widgets and tabs by calls or taps and
 * checks what a player would see: alpha, position, text and whether input is taken. Animation
 * moves on only through Frames and Run, so each check depends on the time played before it. The
 * menu tests share one scene from the fixture, while the panel and tab tests build their own.
 * Within a test, objects keep their state from one loop round to the next.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "support/CanvasTest.h"
#include "ui/framework/LoadingMenu.h"
#include "ui/framework/MenuContainer.h"
#include "ui/framework/NavigationItem.h"
#include "ui/framework/Widget.h"

namespace QuillmereGames::Fernhollow::Testing {

using namespace Engine;
using namespace UserInterface;

namespace {
class Framework : public CanvasTest {
protected:
    float Alpha(const std::string& path) const { return Get<CanvasGroup>(path).Alpha(); }

    // True only with both flags on, so a false result needs just one of them off.
    bool TakesInput(const std::string& path) const {
        return Get<CanvasGroup>(path).Interactable() && Get<CanvasGroup>(path).BlocksRaycasts();
    }

    // Popup alone sets withBackground, which is what lets a test tell whose turn it is by the
    // alpha of Back. Plain has no CanvasGroup, so tests look at its active flag instead of Alpha
    // or TakesInput.
    MenuContainer& BuildMenus() {
        Build(R"(
- {name: Menus, RectTransform: {}, MenuContainer: {background: Back}}
- {name: Back, RectTransform: {}, CanvasGroup: {}, Image: {}, MenuBackground: {backgroundImage: .}}
- {name: Plain, RectTransform: {}, Menu: {}}
- name: Popup
  RectTransform: {}
  CanvasGroup: {}
  AnimatedPopupMenu: {moduleRoot: Window, withBackground: true}
  children: [{name: Window, RectTransform: {size: 200, at: [0, 30]}}]
- name: Loading
  RectTransform: {}
  CanvasGroup: {}
  LoadingMenu: {loadingMessages: [one, two, three], loadingText: Text, slider: Bar}
  children: [{name: Text, RectTransform: {}, Label: {}}, {name: Bar, RectTransform: {}, Slider: {}}])");
        return Get<MenuContainer>("Menus");
    }
};
} // namespace

TEST_F(Framework, OneMenuIsCurrentAndTheBackgroundFollowsIt) {
    MenuContainer& menus = BuildMenus();
    EXPECT_FALSE(At("Plain").ActiveSelf());
    menus.ShowMenu(Get<Menu>("Popup"), true);
    EXPECT_EQ(At("Popup").SiblingIndex(), 1);
    // The window enters from 100 below its resting place: 410 now, 510 once the animation is over.
    EXPECT_NEAR(Pixels("Popup/Window").Center().y, 410, 0.01);
    Run(0.3);
    // Showing the menu that is already current must not replay its entrance; a replay would put
    // the window back at 410.
    menus.ShowMenu(Get<Menu>("Popup"), true);
    EXPECT_NEAR(Pixels("Popup/Window").Center().y, 510, 0.01);
    EXPECT_EQ(Alpha("Back"), 1);

    menus.ShowMenu(Get<Menu>("Plain"), false);
    Run(0.15);
    EXPECT_TRUE(At("Plain").ActiveSelf());
    EXPECT_TRUE(At("Popup").ActiveSelf());
    // Popup is still active at this point, so its CanvasGroup has to keep it from taking input
    // while Plain is current.
    EXPECT_FALSE(TakesInput("Popup"));
    EXPECT_EQ(Alpha("Back"), 0);

    menus.CloseCurrentMenu();
    Run(0.3);
    EXPECT_FALSE(At("Plain").ActiveSelf());
    // Plain came without the background, so its return shows that closing went back to Popup.
    EXPECT_EQ(Alpha("Back"), 1);
}

TEST_F(Framework, TheLastOfShowAndHideWinsHoweverSoonItFollows) {
    BuildMenus();
    for (const std::string name : {"Popup", "Loading"}) {
        // With 0 frames both calls fall in the same frame; with 1 or 5 the second interrupts a
        // transition that may already be under way.
        for (const int frames : {0, 1, 5}) {
            for (const bool endShown : {true, false}) {
                SCOPED_TRACE(name + " after " + std::to_string(frames));
                Menu& menu = Get<Menu>(name);
                endShown ? menu.Hide() : menu.Show();
                Frames(frames);
                endShown ? menu.Show() : menu.Hide();
                Run(0.5);
                // The comparison is exact, so a fade has to land on its end value and not merely
                // come near it.
                EXPECT_EQ(Alpha(name), endShown ? 1 : 0);
                EXPECT_EQ(TakesInput(name), endShown);
            }
        }
    }
}

TEST_F(Framework, TheLoadingScreenStartsWithItsLastMessageAndEasesItsBarBothWays) {
    BuildMenus();
    // Half a second of offset puts the reads at 0.5, 1.5, 2.5 and 3.5 seconds, away from the whole
    // seconds.
    Run(0.5);
    for (const char* message : {"three", "one", "two", "three"}) {
        EXPECT_EQ(Get<Label>("Loading/Text").Text(), message);
        Run(1);
    }
    const auto& bar = Get<Slider>("Loading/Bar");
    for (const float target : {1.0f, 0.4f}) {
        Get<LoadingMenu>("Loading").SetProgress(target);
        Frames(1);
        // One frame must not jump to the target: on the way from 1 to 0.4 the bar still has to be
        // above 0.7.
        EXPECT_GT(std::abs(bar.Value() - target), 0.3f);
        Run(2);
        EXPECT_NEAR(bar.Value(), target, 0.01);
    }
    Get<LoadingMenu>("Loading").Show();
    // No frame runs after Show, so the reset from about 0.4 has to be immediate, not eased.
    EXPECT_EQ(bar.Value(), 0);
}

TEST_F(Framework, APanelShowsItsActiveChildrenInTurnAndSurvivesAQuickReturn) {
    Build(R"(
- name: Panel
  RectTransform: {}
  CanvasGroup: {}
  FadeChildrenWidget: {fadeInDelay: 0.1}
  children:
    - {name: A, RectTransform: {}, CanvasGroup: {}, FadeWidget: {}}
    - {name: Off, active: false, RectTransform: {}, CanvasGroup: {}, FadeWidget: {}}
    - {name: B, RectTransform: {}, CanvasGroup: {}, FadeWidget: {}})");
    Widget& panel = Get<Widget>("Panel");
    panel.SetShow(true);
    Run(0.05);
    EXPECT_TRUE(Get<Widget>("Panel/A").Show());
    EXPECT_FALSE(Get<Widget>("Panel/B").Show());
    Run(0.1);
    // At 0.15 seconds B has had its turn, due at 0.1. Off is skipped without using up a delay;
    // otherwise B would wait until 0.2.
    EXPECT_TRUE(Get<Widget>("Panel/B").Show());
    EXPECT_FALSE(Get<Widget>("Panel/Off").Show());

    for (const bool endShown : {true, false}) {
        panel.SetShow(!endShown);
        // Two frames are shorter than the delay between children, so the second call comes while
        // the first is still being carried out.
        Frames(2);
        panel.SetShow(endShown);
        Run(0.6);
        for (const char* path : {"Panel", "Panel/A", "Panel/B"}) {
            EXPECT_EQ(Alpha(path), endShown ? 1 : 0) << path;
            EXPECT_EQ(TakesInput(path), endShown) << path;
        }
    }
}

TEST_F(Framework, ATappedTabBecomesTheOnlyCurrentOne) {
    // Icon and Glow each fill several roles of the NavigationItem, which keeps the scene small.
    const auto tab = [](const std::string& name) {
        return "{name: " + name + ", RectTransform: {}, Button: {}, NavigationItem: {activeIcon: Icon," +
               " inactiveIcon: Icon, lockedImage: Icon, activeRect: Glow, text: Icon, notification: Glow}, children:" +
               " [{name: Icon, RectTransform: {}, Image: {}}, {name: Glow, RectTransform: {}, CanvasGroup: {}}]}";
    };
    Build("- {name: Bar, RectTransform: {}, HorizontalLayout: {share: true}, Navigation: {}, children: [" +
          tab("Build") + ", " + tab("Map") + "]}");
    // The second round taps the other tab, so the one made current in the first has to give way.
    for (const auto& [current, other] : {std::pair("Bar/Build", "Bar/Map"), std::pair("Bar/Map", "Bar/Build")}) {
        Tap(Pixels(current).Center());
        Run(0.5);
        EXPECT_TRUE(Get<NavigationItem>(current).Active());
        EXPECT_FALSE(Get<NavigationItem>(other).Active());
        EXPECT_EQ(Get<Image>(current + std::string("/Icon")).Alpha(), 1);
        // The glow of a tab that is not current rests 100 below its anchor.
        EXPECT_EQ(Get<RectTransform>(other + std::string("/Glow")).AnchoredPosition().y, -100);
    }
}

} // namespace QuillmereGames::Fernhollow::Testing
