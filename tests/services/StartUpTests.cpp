#include "driver/PlayTest.h"
#include "engine/scene/Content.h"
#include "support/LoopbackServer.h"

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using StartUp = PlayTest;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(StartUp, AFirstStartTakesItsStepsInOrder) {
    Begin();
    std::vector<std::string> steps;
    for (const auto& line : game.TakeLog()) {
        EXPECT_LT(line.level, Engine::LogLevel::Error) << line.text;
        if (line.text.ends_with(" initialized"))
            steps.push_back(line.text.substr(0, line.text.rfind(' ')));
    }
    EXPECT_THAT(steps, ElementsAre("Analytics", "Remote config", "Authentication", "Game Design", "ADS", "Purchases",
                                   "Runtime data", "Currencies", "Level"));
    EXPECT_EQ(Screen(), "Build Menu");
}

TEST(StartUpWithConcurrentWorkers, ReachesTheBuildMenuAndSaves) {
    // Frames cost next to nothing, so very many may pass while a worker reads the island.
    constexpr double PATIENCE = 1e6;
    DriverOptions options;
    options.lockstepWorkers = false;
    Driver game(options);
    for (int start = 0; start < 2; ++start) {
        game.RunUntilShown("Items/Campfire", PATIENCE);
        game.Run(6);
        game.Restart();
    }
    EXPECT_THAT(game.TakeErrors(), ::testing::IsEmpty());
}

TEST_F(StartUp, ALaterStartNeedsNeitherCloudNorWeb) {
    Begin();
    Crystals().SetCrystals(77);
    game.Restart(60);
    for (const char* service : {"cloud", "web", "auth", "ads"})
        game.Fail(service);
    Begin();
    EXPECT_EQ(Screen(), "Build Menu");
    EXPECT_EQ(Crystals().Balance(), 77);
    game.Quit();
    EXPECT_FALSE(game.TakeErrors().empty());
}

TEST_F(StartUp, TheConstructionSettingsCanComeOverHttp) {
    const std::string settings = Engine::Content::Current().ReadBytes("backend/Android/tansy_construction_v1.json");
    LoopbackServer server;
    server.Serve("/settings_v1.json", settings);
    game.Config("construction_json_url", server.Url("/settings_v{0}.json"));
    Begin();
    EXPECT_THAT(server.Requests(), ElementsAre("/settings_v1.json"));
    EXPECT_EQ(Screen(), "Build Menu");
}

TEST_F(StartUp, AStepThatFailsLeavesTheLoadingScreenUpAndSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {{"auth", "Failed to login anonymously."},
                                                         {"web", "Could not locate appropriate construction json."},
                                                         {"store", "IAP Manager Initialization Failed."},
                                                         {"content", "level_0"}};
    for (const auto& [service, reason] : cases) {
        game.Fail(service);
        game.Run(8);
        EXPECT_EQ(Screen(), "Loading") << service;
        EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr(reason)));
        game.Restart();
    }
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
