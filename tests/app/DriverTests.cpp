/*
 * Drives a game through text commands and checks both the JSON answers and the game itself. The
 * fixture's Commands works on the same game that the base class holds, so a test can send a line
 * and then look at nodes, texts or the clock directly. Time passes only when a command or a
 * restart moves it, which makes exact times and positions testable.
 */
#include "driver/Commands.h"
#include "driver/GameTest.h"
#include "engine/base/Clock.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using Json = nlohmann::ordered_json;

class DriverTest : public GameTest {
protected:
    DriverTest() : GameTest({{.scene = "sampler"}}) {}

    // For commands that should succeed. A refusal is recorded with its line and answer, but the
    // test goes on.
    Json Do(const std::string& line) {
        const Json answer = Json::parse(commands.Execute(line));
        EXPECT_EQ(answer.at("ok"), true) << line << ": " << answer;
        return answer;
    }

    Commands commands{game};
};

TEST_F(DriverTest, ListsWhatIsOnShowOnceTheSceneHasLoaded) {
    // Nothing is listed until time has run, so the other tests of this scene run 0.1 seconds
    // before they touch a node.
    EXPECT_TRUE(Do("ui")["nodes"].empty());
    Do("run 0.1");
    std::map<std::string, Json> nodes;
    // The answer is named in the loop's own initialiser to keep it alive, since its nodes are
    // walked by reference. A path listed twice would make emplace fail.
    for (const Json answer = Do("ui"); const Json& node : answer["nodes"])
        EXPECT_TRUE(nodes.emplace(node["path"], node).second) << node;

    EXPECT_EQ(nodes["Canvas/Sheet/Celebrate"], Json::parse(R"({"path": "Canvas/Sheet/Celebrate",
        "components": ["RectTransform", "Image", "AudioSource", "Button"], "rect": [140, 866, 260, 60],
        "interactable": true})"));
    EXPECT_EQ(nodes["Canvas/Sheet/List/Rows/Row[5]/Title"]["text"], "Star");
    EXPECT_FALSE(nodes.contains("Canvas/Banner"));
}

TEST_F(DriverTest, PressesTapsAndDragsWithoutAFramePassing) {
    Do("run 0.1");
    const auto before = Engine::Clock::UtcNow();
    const float top = game.Node("Rows").rect.min.y;
    Do("drag 270 700 270 660");
    // Up is towards smaller y: from 700 to 660 moves the rows by 40. The drag must not also count
    // as a press on the row beneath it, which would show its tick.
    EXPECT_FLOAT_EQ(game.Node("Rows").rect.min.y, top - 40);
    EXPECT_FALSE(game.IsShown("Tick"));

    Do("press Canvas/Sheet/List/Rows/Row[5]");
    EXPECT_TRUE(game.Node("Tick").path.ends_with("Row[5]/Tick"));
    // This point lies in the Celebrate button, whose rect runs from 140 to 400 across and from 866
    // to 926 down.
    Do("tap 270 890");
    EXPECT_TRUE(game.ShowsText("Well"));
    EXPECT_EQ(Engine::Clock::UtcNow(), before);
}

TEST_F(DriverTest, MovesTheClockExactly) {
    Do("run 3");
    Do("away 7200");
    Do("away -60");
    game.Restart(30);
    // 3 + 7200 - 60 + 30 = 7173 seconds, or 1:59:33 after a start at noon. A negative absence sets
    // the clock back.
    EXPECT_EQ(Engine::Clock::UtcNow().ToString(), "2026-03-02T13:59:33Z");
}

TEST_F(DriverTest, ReachesTheCloudFromItsOwnSide) {
    // The outage is for the game alone; set and get go on reaching the store.
    Do("fail cloud on");
    Do(R"(set users/a/save {"name": "two words", "list": []})");
    EXPECT_EQ(Do("get users/a/save/name")["value"], "two words");
    EXPECT_EQ(Do("get users/b").at("value"), nullptr);
}

TEST_F(DriverTest, AnswersABadCommandAndGoesOn) {
    Do("run 0");
    for (const char* line :
         {"", "dance", "run", "run soon", "run -1", "run nan", "away 1e300", "tap 1", "press Nothing", "press Title",
          "fail web maybe", "fail moon on", "set a {", "shot /no/such/folder.png", "\xff"}) {
        const Json answer = Json::parse(commands.Execute(line));
        EXPECT_EQ(answer.at("ok"), false) << line;
        EXPECT_FALSE(answer.value("error", "").empty()) << line;
    }
    Engine::Log::Warning("Mind the gap");
    // The bad commands left nothing in the log, and reading it empties it.
    EXPECT_EQ(Do("log")["lines"], Json::parse(R"([{"level": "warning", "text": "Mind the gap"}])"));
    EXPECT_TRUE(Do("log")["lines"].empty());
    Do("quit");
    EXPECT_TRUE(commands.HasQuit());
}

class PastTutorialTest : public GameTest {
protected:
    PastTutorialTest() : GameTest(PastTutorial()) {}

    // Static, because it runs before the base class is constructed.
    static DriverOptions PastTutorial() {
        DriverOptions options;
        options.pastTutorial = true;
        return options;
    }
};

TEST_F(PastTutorialTest, StartsANewGameWithTheTutorialDoneSoThatATapReachesItsButton) {
    Commands commands{game};
    EXPECT_EQ(Json::parse(commands.Execute("run 6")).at("ok"), true);
    EXPECT_TRUE(game.IsShown("Upgrades Tab"));
    for (const char* line : {"press Open Settings", "run 1"})
        EXPECT_EQ(Json::parse(commands.Execute(line)).at("ok"), true) << line;
    EXPECT_TRUE(game.ShowsText("Write to us"));
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
