/*
 * Tests the developer tools: account, cheats, time scale, vehicles, screenshots and crashes. Most
 * tests press buttons in the debug scene and then read the game's state, its log or its files.
 * Where a lone component will do, an `EngineTest` builds it from a short scene text. The crash
 * tests let a child process die and then inspect what it left in the data folder that parent and
 * child share.
 */
#include "devtools/CameraCapture.h"
#include "devtools/Cheats.h"
#include "devtools/DebugSceneTest.h"
#include "devtools/DebugUserName.h"
#include "engine/async/Time.h"
#include "engine/ui/Button.h"
#include "liveops/seasonpass/StarsManager.h"
#include "support/EngineTest.h"
#include "world/scene/vehicles/VehicleModelsManager.h"

#include <fstream>
#include <set>

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using ::testing::HasSubstr;

TEST(DataFolder, OnlyThePlayersSceneDefaultsToThePlayersSave) {
    App::Options options;
    const auto players = options.DefaultDataFolder();
    EXPECT_EQ(players.filename(), "fernhollow");
    // The other scenes get a folder beside the player's, such as `fernhollow-debug`, so that
    // playing them leaves the player's save alone.
    for (const std::string scene : {"debug", "workshop"}) {
        options.scene = scene;
        EXPECT_EQ(options.DefaultDataFolder(), players.parent_path() / ("fernhollow-" + scene));
    }
}

TEST(DebugUserName, NamesEachKindOfUser) {
    // Being anonymous outweighs having a name, and a name of blanks counts as none, so the id is
    // shown instead.
    const std::pair<std::optional<Platform::User>, const char*> cases[] = {
        {std::nullopt, "Not logged in"},
        {Platform::User{"7", true, "Tansy"}, "Anonymous\n7"},
        {Platform::User{"7", false, "Tansy"}, "Tansy"},
        {Platform::User{"7", false, " "}, "User\n7"}};
    for (const auto& [user, text] : cases)
        EXPECT_EQ(DevTools::DebugUserName::TextFor(user), text);
}

TEST_F(DebugSceneTest, AddsCashAndStars) {
    BeginWithPanelsOpen();
    Cash().SetBalance(BigNumber(7));
    game.Press("Cash x1000");
    EXPECT_EQ(Cash().Balance(), BigNumber(7000));
    // The second press shows that stars are added and not set: 10 + 10 = 20.
    Press("Stars +10");
    Press("Stars +10");
    EXPECT_EQ(SeasonPass::StarsManager::Instance()->Stars(), 20);
}

using CashMultiplier = EngineTest;

TEST_F(CashMultiplier, RefusesAnyCurrencyButTheCashBeforeLookingForIt) {
    // No currency exists in this bare scene, so the argument error shows that the type is refused
    // before any lookup.
    auto& cheat = Create("DebugCurrencyAdd: {currencyType: event}").Require<DevTools::DebugCurrencyAdd>();
    EXPECT_THROW(cheat.Add(), Engine::ArgumentError);
}

using ScreenshotTool = EngineTest;

TEST_F(ScreenshotTool, WithoutACameraThatDrawsIntoATextureItSavesNothing) {
    Create("{name: Eye, Camera: {}}");
    // `Eye` has no target texture, so the capture asked for here ends in a logged error, without
    // even making the folder.
    Create("CameraCapture: {camera: Eye, capture: true}");
    Frames(1);
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(HasSubstr("A screenshot needs a camera with a target texture.")));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Screenshots"));
}

TEST_F(DebugSceneTest, TheLastSpeedChosenHolds) {
    BeginWithPanelsOpen();
    // A new choice replaces the one before it. The last step presses x5 a second time, which
    // switches it off and brings the scale back to 1.
    const std::pair<const char*, float> steps[] = {{"Time x10", 10}, {"Time x2", 2}, {"Time x5", 5}, {"Time x5", 1}};
    for (const auto& [toggle, scale] : steps) {
        Press(toggle);
        EXPECT_EQ(Engine::Time::Scale(), scale) << toggle;
    }
    EXPECT_FALSE(game.Find<Engine::Toggle>("Time x10").IsOn());
}

TEST_F(DebugSceneTest, SignsInAndOut) {
    BeginWithPanelsOpen();
    EXPECT_EQ(game.Text("Account/User"), "Anonymous\n" + game.User()->id);
    EXPECT_FALSE(game.IsShown("Log out"));

    Press("Log in");
    Press("Robin");
    // Signing in takes some frames, so the user is read once the loading has ended.
    game.RunUntil([] { return !Menus().IsLoading(); });
    EXPECT_EQ(game.Text("Account/User"), "User\n" + game.User()->id);
    EXPECT_FALSE(game.IsShown("Log in"));

    Press("Log out");
    game.RunUntil([] { return !Menus().IsLoading(); });
    EXPECT_TRUE(game.User()->anonymous);
    EXPECT_TRUE(game.IsShown("Log in"));
}

TEST_F(DebugSceneTest, AFailedSignInIsLoggedAndKeepsTheGuest) {
    BeginWithPanelsOpen();
    // Kept for comparison: after the failed sign-in the user must be this same guest, not a new
    // one.
    const std::string guest = game.User()->id;
    game.Fail("auth");
    Press("Log in");
    Press("Robin");
    game.RunUntil([] { return !Menus().IsLoading(); });
    EXPECT_THAT(game.TakeErrors(), ::testing::Contains(HasSubstr("The account service cannot be reached.")));
    EXPECT_EQ(game.User()->id, guest);
    EXPECT_TRUE(game.IsShown("Log in"));
}

TEST_F(DebugSceneTest, AVehicleGetsOneButtonWhichOpensIt) {
    Begin();
    auto& vehicles = *Data::VehicleModelsManager::Instance();
    const auto model = vehicles.CreateVehicleModel(Gameplay::GameDesign::BUILD_SETS().at(0));
    // The same model stands under two keys, which must still give one button.
    vehicles.VehicleModels() = {{Gameplay::BuildSetType::ISLAND1, model}, {model->BuildSetType(), model}};
    Press("Open Debug");
    // Opening the panels a second time must not add another button for the vehicle.
    Press("Panels/Window/Close");
    Press("Open Debug");

    const auto buttons = game.Node("Vehicle Buttons").object->GetAllInChildren<Engine::Button>();
    ASSERT_EQ(buttons.size(), 1);
    Press(buttons[0]->Object().Path());
    EXPECT_TRUE(model->IsOpen);
    EXPECT_FALSE(buttons[0]->Interactable());
}

TEST_F(DebugSceneTest, AScreenshotIsARealPictureUnderTheNextFreeNumber) {
    const auto folder = game.DataFolder() / "Screenshots";
    std::filesystem::create_directories(folder);
    // Numbers 0 and 1 are taken by files of one byte. The picture must become 2 and the counter 3,
    // and the size of `1.png` shows that it was not overwritten.
    std::ofstream(folder / "0.png") << "x";
    std::ofstream(folder / "1.png") << "x";
    BeginWithPanelsOpen();
    Press("Screenshot");

    EXPECT_EQ(game.Find<DevTools::CameraCapture>().FileCounter(), 3);
    EXPECT_EQ(std::filesystem::file_size(folder / "1.png"), 1);
    const auto picture = Engine::Bitmap::Load(folder / "2.png");
    ASSERT_EQ(picture.Width(), 1080);
    ASSERT_EQ(picture.Height(), 1920);
    // Counts the colours down the middle column. A blank or plain picture would have very few, so
    // more than 50 means that the scene was really drawn.
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < picture.Height(); ++y) {
        const Engine::Pixel pixel = picture.At(picture.Width() / 2, y);
        colours.emplace(pixel.r, pixel.g, pixel.b);
    }
    EXPECT_GT(colours.size(), 50);
}

// One way to crash: the button that causes it, the signal that the report must name, and a pattern
// for the standard error of the dying game, where an empty one matches anything.
struct CrashCase {
    const char* name;
    const char* button;
    const char* signal;
    const char* lastWords;
};

class CrashDeathTest : public DebugSceneTest, public ::testing::WithParamInterface<CrashCase> {
protected:
    /// Starts a game of its own on the same data folder, since the parent's threads do not exist in the child.
    void PlayAndCrash() {
        game.Restart();
        FinishLoading();
        Press("Open Debug");
        game.Press(GetParam().button);
    }
};

TEST_P(CrashDeathTest, LeavesAReportAndAnIntactSave) {
    Begin();
    Crystals().SetCrystals(4321);
    // Quitting first puts the crystals on disk and leaves no game running in the parent when the
    // child is made.
    game.Quit();

    // The statement runs in a child process, so nothing it changes in memory comes back; the
    // checks below rely on files alone.
    EXPECT_DEATH(PlayAndCrash(), GetParam().lastWords);

    std::vector<std::string> headings;
    for (const auto& report : std::filesystem::directory_iterator(game.DataFolder() / "crashes"))
        std::getline(std::ifstream(report.path()), headings.emplace_back());
    // Takes the first line of each report. A single matcher also demands that there is exactly one
    // report.
    EXPECT_THAT(headings, ::testing::ElementsAre(HasSubstr(GetParam().signal)));
    // A new game on the same folder must still find the 4321 crystals that were saved before the
    // crash.
    game.Restart();
    FinishLoading();
    EXPECT_EQ(Crystals().Balance(), 4321);
}

// The names become part of the test names, which allow no spaces, so they are kept apart from the
// button texts.
INSTANTIATE_TEST_SUITE_P(Kinds, CrashDeathTest,
                         ::testing::Values(CrashCase{"Abort", "Abort", "SIGABRT", ""},
                                           CrashCase{"AccessViolation", "Access violation", "SIGSEGV", ""},
                                           CrashCase{"FatalError", "Fatal error", "SIGILL", ""},
                                           CrashCase{"PureVirtual", "Pure virtual call", "SIGABRT", "pure virtual"}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
