/*
 * Plays the game through its driver and compares rectangles, text and drawing order, so that
 * nothing on the screen hides what the player needs. World items are projected through the main
 * camera into pixels and held against the interface's own rectangles. Most tests start from a
 * running game with its popups kept away; the one for the travel card sets the tutorial step
 * itself and repeats at several window sizes. Actions are followed by a stretch of game time
 * before anything is measured, as the screens need time to settle.
 */
#include "driver/PlayTest.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "world/building/BuildShaderAnimation.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using Engine::Rect;
using Engine::Vec2;

class Layout : public PlayTest {
protected:
    explicit Layout(DriverOptions options = {}) : PlayTest(std::move(options)) {}

    void BeginWithoutPopups() {
        Begin();
        Save().Levels().RateUsStep = -1;
        game.Run(2);
    }

    /// The item's models in the camera's picture, in pixels from the top left; the boxes round them, so a little more.
    static Rect OnScreen(const Engine::SceneObject& item, Vec2 window) {
        const auto viewpoint = Engine::Camera::Main()->ViewpointFor(window.x / window.y);
        const Engine::Mat4 toClip = viewpoint.projection * viewpoint.view;
        // Starts inside out, so that the first corner sets both ends. An item without renderers
        // would return it like this.
        Rect rect{Vec2(1e9f), Vec2(-1e9f)};
        for (const auto* renderer : item.GetAllInChildren<Engine::MeshRenderer>()) {
            const Engine::Bounds bounds = renderer->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of `corner` choose between the least and the greatest value on x,
                // y and z: corner 5, binary 101, takes the greatest x, the least y and the
                // greatest z.
                const Engine::Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x,
                                         corner & 2 ? bounds.max.y : bounds.min.y,
                                         corner & 4 ? bounds.max.z : bounds.min.z);
                const Engine::Vec4 clip = toClip * Engine::Vec4(point, 1);
                // Dividing by w gives -1 to 1 on both axes. In a window of 540 by 960 the middle
                // becomes (270, 480), and y is turned round because pixels count down from the
                // top.
                const Vec2 pixel((clip.x / clip.w + 1) / 2 * window.x, (1 - clip.y / clip.w) / 2 * window.y);
                rect.min = glm::min(rect.min, pixel);
                rect.max = glm::max(rect.max, pixel);
            }
        }
        return rect;
    }

    /// The index in the drawing order of the last object whose path has this in it.
    std::ptrdiff_t DrawnAt(const std::string& part) const {
        const auto nodes = game.Ui();
        // Stays at -1 if no path matches, which is below every real index.
        std::ptrdiff_t at = -1;
        for (std::ptrdiff_t i = 0; i < std::ssize(nodes); ++i)
            if (nodes[i].path.find(part) != std::string::npos)
                at = i;
        return at;
    }
};

TEST_F(Layout, EveryItemOfEveryIslandLiesClearOfTheHudTheButtonsAndTheSheet) {
    BeginWithoutPopups();
    const char* covers[] = {"HUD/Cash",        "HUD/Crystals",    "HUD/Prestige",    "Open Settings",
                            "Open Boosts",     "Open Time Warps", "Open Roulette",   "Open Quests",
                            "Build Menu/Zoom", "Tap Generator",   "Build Menu/Sheet"};
    for (int island = 0; island < 6; ++island) {
        for (int item = 0; item < 22; ++item)
            Build(item, 99999, island);
        // Island 0 is on show from the start and needs no switch.
        if (island > 0)
            game.Await(Menus().SwitchLevel(island));
        game.Run(8);
        Menus().ShowBuildMenu();
        game.Run(1);
        const auto items = Engine::Scene::FindAll<Building::BuildShaderAnimation>();
        // Without this count, finding no items would let the loop below pass with nothing checked.
        ASSERT_EQ(items.size(), 22);
        for (const auto* item : items) {
            const Rect rect = OnScreen(item->Object(), {540, 960});
            for (const char* cover : covers)
                EXPECT_FALSE(rect.Overlaps(game.Node(cover).rect))
                    << "island " << island << ": " << item->Object().Name() << " lies under " << cover;
        }
    }
}

TEST_F(Layout, ALockedItemsRequirementsBreakOnlyAfterTheirSeparators) {
    BeginWithoutPopups();
    int requirements = 0;
    for (const UiNode& node : game.Ui()) {
        // An authored text such as "All max" is a phrase, and breaks as one.
        if (!node.path.ends_with("/Locked/Requirements") || !node.text || !std::ranges::any_of(*node.text, ::isdigit))
            continue;
        std::string text = *node.text;
        for (const char* markup : {"<color=white>", "</color>", "\u00A0/ "})
            for (auto at = text.find(markup); at != std::string::npos; at = text.find(markup))
                text.replace(at, std::string_view(markup).size(), "|");
        EXPECT_EQ(text.find(' '), std::string::npos) << *node.text;
        requirements += text.find("\u00A0") != std::string::npos;
    }
    // Makes sure that the loop met enough real requirements, since its filter could otherwise skip
    // every node unnoticed.
    EXPECT_GT(requirements, 10);
}

class LayoutAtSize : public Layout, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    // Both calls are static, so they can be used before the base class exists.
    LayoutAtSize() : Layout(AtSize(GetParam())) {}

    static DriverOptions AtSize(glm::ivec2 size) {
        DriverOptions options;
        options.size = size;
        return options;
    }
};

TEST_P(LayoutAtSize, TheTravelCardLeavesCoralCoveInView) {
    game.Frames(1);
    // The save has to be initialized before the tutorial step is set in it, and the step is set
    // before loading is finished.
    game.RunUntil([] { return Save().Initialized(); });
    Save().Levels().TutorialStep = 4;
    FinishLoading();
    // Gives exactly the price of the build set at index 1.
    Cash().SetBalance(Gameplay::GameDesign::BUILD_SETS()[1]->PriceCash());
    game.RunUntilShown("Cut-out", 5);
    game.Run(0.6);
    game.Tap(game.Node("Cut-out").rect.Center());
    game.RunUntilShown("Message/Card", 5);
    game.Run(0.6);

    const Rect hud = game.Node("HUD").rect, tabs = game.Node("Navigation").rect;
    for (const char* island : {"Coral Cove/Picture", "Coral Cove/Sign", "Coral Cove/Unlock"}) {
        // The rectangles are read after the card has come to rest, for each window size anew.
        const Rect rect = game.Node(island).rect;
        EXPECT_FALSE(rect.Overlaps(hud)) << island;
        EXPECT_FALSE(rect.Overlaps(tabs)) << island;
        for (const char* card : {"Message/Card", "Message/Card/Picture"}) {
            const Rect cover = game.Node(card).rect;
            EXPECT_FALSE(cover.Overlaps(rect)) << card << " covers " << island;
            EXPECT_FALSE(cover.Overlaps(hud)) << card;
            EXPECT_FALSE(cover.Overlaps(tabs)) << card;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutAtSize,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(360, 800), glm::ivec2(1080, 1920)),
                         [](const auto& info) {
                             // Joined with a letter because test names may hold only letters,
                             // digits and underscores, as in "540x960".
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

TEST_F(Layout, EveryPopupDimsTheHudAndTheTabBarAndTakesTheirTaps) {
    BeginWithoutPopups();
    const std::pair<const char*, std::function<void()>> popups[] = {
        {"Settings", [] { Menus().ShowSettings(); }},
        {"Delete Question",
         [this] {
             // This question is reached only through the settings window, which needs half a
             // second before its button is pressed.
             Menus().ShowSettings();
             game.Run(0.5);
             game.Press("Settings/Window/Delete");
         }},
        {"Prestige Offer", [] { Menus().ShowPrestige(); }},
        {"Prestige Confirmation", [] { Menus().ShowPrestigeConformation(); }},
        {"Boosters", [] { Menus().ShowBoosts(); }},
        {"Login Rewards", [] { Menus().ShowLoginRewards(); }},
        {"Roulette", [] { Menus().ShowRoulette(); }},
        {"Quests Dialog", [this] { game.Press("Open Quests"); }},
        {"Offline Earnings", [this] { game.Away(7200); }},
    };
    for (const auto& [name, open] : popups) {
        // Each round starts from the build menu, whatever the popup before it left open.
        Menus().ShowBuildMenu();
        game.Run(1);
        open();
        game.Run(1);
        const std::string scrim = std::string(name) + "/Scrim";
        // A missing scrim gives -1 and stops the test here, before the comparisons of order. Those
        // ask that the scrim come after the last object of the HUD and of the tab bar, so that it
        // is drawn over both.
        ASSERT_GE(DrawnAt(scrim), 0) << name;
        EXPECT_GT(DrawnAt(scrim), DrawnAt("/HUD/")) << name;
        EXPECT_GT(DrawnAt(scrim), DrawnAt("/Navigation/")) << name;
        game.Press("HUD/Crystals");
        game.Run(0.5);
        // The press on the crystals would open the store if the popup did not catch it.
        EXPECT_NE(Screen(), "Store") << name << " let a tap through to the HUD";
        // The offline income is collected so that its popup is closed before the test ends.
        if (Screen() == "Offline Earnings")
            game.Press("Collect");
        game.Run(0.5);
    }
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
