/*
 * Drives the whole game from launch to the build menu and checks the order of the start, what a
 * failed step tells the player, and that the start can go on once the cause is gone. Most tests
 * break something first, such as a service, the save in the cloud or a content file, and run until
 * the failure window shows. They compare its two texts and the log with what was broken, mend it
 * and press Try Again. Taking the log or the errors empties them, so a later look sees only what
 * came after.
 */
#include "driver/PlayTest.h"
#include "engine/base/Services.h"
#include "engine/scene/Content.h"
#include "platform/Preferences.h"
#include "support/LoopbackServer.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using StartUp = PlayTest;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(StartUp, AFirstStartTakesItsStepsInOrder) {
    Begin();
    std::vector<std::string> steps;
    for (const auto& line : game.TakeLog()) {
        EXPECT_LT(line.level, Engine::LogLevel::Error) << line.text;
        // The cut is at the last space, so a name of two words stays whole: "Remote config
        // initialized" gives "Remote config".
        if (line.text.ends_with(" initialized"))
            steps.push_back(line.text.substr(0, line.text.rfind(' ')));
    }
    // ElementsAre compares order and number, so a step that is missing, repeated or moved fails
    // the test.
    EXPECT_THAT(steps, ElementsAre("Analytics", "Remote config", "Authentication", "Game Design", "ADS", "Purchases",
                                   "Runtime data", "Currencies", "Level"));
    EXPECT_EQ(Screen(), "Build Menu");
}

// The options have to be set before the driver is made, so this test makes its own instead of
// using the fixture. The second round starts from whatever the first one stored.
TEST(StartUpWithConcurrentWorkers, ReachesTheBuildMenuAndSaves) {
    DriverOptions options;
    options.lockstepWorkers = false;
    Driver game(options);
    for (int start = 0; start < 2; ++start) {
        game.RunUntilShown("Items/Campfire");
        game.Run(6);
        game.Restart();
    }
    EXPECT_THAT(game.TakeErrors(), ::testing::IsEmpty());
}

TEST_F(StartUp, ALaterStartNeedsNeitherCloudNorWeb) {
    Begin();
    Crystals().SetCrystals(77);
    // The argument is in seconds: the next start comes a minute later. The services fail only from
    // here on, after a full first start, so with the cloud out of reach the 77 crystals must come
    // from what the device kept.
    game.Restart(60);
    for (const char* service : {"cloud", "web", "auth", "ads"})
        game.Fail(service);
    Begin();
    EXPECT_EQ(Screen(), "Build Menu");
    EXPECT_EQ(Crystals().Balance(), 77);
    game.Quit();
    // The player is not stopped, but the missing services still have to show up in the log.
    EXPECT_FALSE(game.TakeErrors().empty());
}

TEST_F(StartUp, TheConstructionSettingsCanComeOverHttp) {
    const std::string settings = Engine::Content::Current().ReadBytes("backend/Android/tansy_construction_v1.json");
    LoopbackServer server;
    server.Serve("/settings_v1.json", settings);
    // The downloader puts the version in place of {0}, so with version 1 the request goes to
    // /settings_v1.json, the one path served above.
    game.Config("construction_json_url", server.Url("/settings_v{0}.json"));
    Begin();
    EXPECT_THAT(server.Requests(), ElementsAre("/settings_v1.json"));
    EXPECT_EQ(Screen(), "Build Menu");
}

constexpr const char* TRY_AGAIN = "Failure/Window/Try Again";

/// Shown on the loading screen: what failed, and why.
std::pair<std::string, std::string> Failure(const Driver& game) {
    // Every failure read through this helper must also carry this promise. The expectation does
    // not end the test, so the two texts are returned even if it is missing.
    EXPECT_TRUE(game.ShowsText("Nothing was deleted."));
    return {game.Text("Failure/Window/What"), game.Text("Failure/Window/Reason")};
}

TEST(StartUpOffline, AStepThatFailsSaysWhatAndRunsAgainWhenThePlayerAsks) {
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"auth", "You could not be signed in.", "cannot be reached", "Failed to login anonymously."},
        {"web", "The island plans could not be read.", "Could not locate appropriate construction json.", ""},
        {"store", "The store could not start.", "IAP Manager Initialization Failed.", ""},
        {"content", "The island could not be loaded.", "level_0", ""}};
    for (const auto& [service, what, reason, logged] : cases) {
        // Each case gets a new game, so no case can start from what an earlier one stored. The
        // service fails before the first frame runs.
        Driver game;
        game.Fail(service);
        game.RunUntilShown(TRY_AGAIN);
        const auto [shownWhat, shownReason] = Failure(game);
        EXPECT_EQ(shownWhat, what);
        EXPECT_THAT(shownReason, HasSubstr(reason)) << service;
        EXPECT_FALSE(game.IsShown("Loading/Message")) << service;
        // AllOf inside Contains asks for both parts in one and the same log line, not spread over
        // two.
        EXPECT_THAT(game.TakeErrors(), Contains(AllOf(HasSubstr(reason), HasSubstr(logged))));

        // The service comes back before the button is pressed, and the same running game goes on;
        // there is no restart in between.
        game.Fail(service, false);
        game.Press(TRY_AGAIN);
        game.RunUntilShown("Items/Campfire");
        EXPECT_FALSE(game.IsShown(TRY_AGAIN)) << service;
        EXPECT_THAT(game.TakeErrors(), ::testing::IsEmpty()) << service;
    }
}

/// The text that the cloud keeps for a node, in its own file. Its parser refuses a repeated member, so a copy that has
/// one can be put there only past it.
std::string CloudText(const Driver& game, const std::string& path) {
    // Opened without flags, the database is read-only, so looking at a node cannot change it.
    SQLite::Database cloud((game.DataFolder() / "cloud.db").string());
    SQLite::Statement query(cloud, "SELECT json FROM nodes WHERE key = ?");
    // Keys in the table have a slash at both ends: users/7/save is kept as /users/7/save/.
    query.bind(1, "/" + path + "/");
    return query.executeStep() ? query.getColumn(0).getString() : "none";
}

void SetCloudText(const Driver& game, const std::string& path, const std::string& text) {
    SQLite::Database cloud((game.DataFolder() / "cloud.db").string(), SQLite::OPEN_READWRITE);
    SQLite::Statement update(cloud, "UPDATE nodes SET json = ? WHERE key = ?");
    // The string is bound with its length, so a text with a NUL byte in the middle is stored
    // whole.
    update.bind(1, text);
    update.bind(2, "/" + path + "/");
    // An UPDATE adds no row, so the node must exist already; a count of 0 means a wrong path or a
    // save that was never uploaded. A failed ASSERT only leaves this function, which is why
    // callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(update.exec(), 1) << path;
}

TEST_F(StartUp, AnUnreadableSaveIsNeitherReplacedNorWrittenOverAndIsReadAgainWhenThePlayerAsks) {
    // No version of the game writes any of them: a text for a number, a member twice, of which only one could be kept,
    // a count past its type, and text after the save, which a reader may take for its end.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"currencies":{"crystals":"many"}})", "'many' is not a decimal number"},
        {R"({"currencies":{"crystals":5,"crystals":5000}})", R"(The JSON text repeats the member "crystals".)"},
        {R"({"currencies":{"crystals":9223372036854775808}})",
         "crystals: Expected a whole number from -2147483648 to 2147483647, found 9223372036854775808"},
        {std::string(R"({"currencies":{"crystals":5}})") + '\0' + "junk", "a NUL byte at offset 29"},
    };
    Begin();
    Crystals().SetCrystals(77);
    game.Run(6);
    const std::string save = "users/" + game.User()->id + "/save";
    for (const auto& [unreadable, why] : cases) {
        game.Restart(60);
        // Both copies are taken before anything is spoiled: the cloud's to put back at the end of
        // the round, the device's to prove that it was left alone.
        const std::string good = game.Get(save).dump();
        const auto onThisDevice = Engine::Service<Platform::Preferences>().Find("db_" + save);
        ASSERT_TRUE(onThisDevice) << unreadable;
        // The device still holds a good copy. With this mark set, the reason is expected to name
        // the copy in the cloud.
        game.Set("users/" + game.User()->id + "/invalid", "true");
        ASSERT_NO_FATAL_FAILURE(SetCloudText(game, save, unreadable));

        game.RunUntilShown(TRY_AGAIN);
        const auto [what, reason] = Failure(game);
        EXPECT_EQ(what, "Your saved game could not be read.") << unreadable;
        EXPECT_THAT(reason, AllOf(HasSubstr("The copy in the cloud, " + save), HasSubstr(why))) << unreadable;
        // The game goes on running behind the failure window and is then quit from it, so that a
        // save made by time or on quitting would have its chance to write over the unreadable
        // text.
        game.Run(20);
        game.Press("Failure/Window/Quit");
        game.Frames(1);
        EXPECT_TRUE(game.HasEnded()) << unreadable;

        game.Restart(60);
        // The text is compared as stored, since it cannot be read as JSON.
        EXPECT_EQ(CloudText(game, save), unreadable);
        EXPECT_EQ(Engine::Service<Platform::Preferences>().Find("db_" + save), onThisDevice) << unreadable;
        // Nothing was spoiled anew after the restart: the failure has to return by itself because
        // the cloud's text is still unreadable.
        game.RunUntilShown(TRY_AGAIN);
        // The good text is valid JSON and can go in the normal way, without SetCloudText().
        game.Set(save, good);
        game.Press(TRY_AGAIN);
        FinishLoading();
        EXPECT_EQ(Screen(), "Build Menu") << unreadable;
        EXPECT_EQ(Crystals().Balance(), 77) << unreadable;
        EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("Fetch Error from " + save))) << unreadable;
    }
}

TEST_F(StartUp, ADamagedSaveIsToldInAFewWordsHoweverLongItsTextIs) {
    // What is quoted of each: a date read as text, a number of a million digits, and a string left open to the end.
    const std::string million(1'000'000, '1');
    const std::pair<std::string, const char*> cases[] = {
        {R"({"levels":{"previously_active":"2026-)" + std::string(200'000, '1') + R"("}})",
         "(200005 characters)' is not a date"},
        {R"({"currencies":{"crystals":)" + million + "}}", "number overflow parsing '1"},
        {R"({"currencies":{"crystals":")" + million, "(1000001 characters)'"},
    };
    Begin();
    // The save must have reached the cloud before the loop, because SetCloudText() only changes a
    // row that exists. Each round then writes over the damaged text of the round before.
    game.Run(6);
    const std::string save = "users/" + game.User()->id + "/save";
    for (const auto& [text, why] : cases) {
        game.Restart(60);
        game.Set("users/" + game.User()->id + "/invalid", "true");
        ASSERT_NO_FATAL_FAILURE(SetCloudText(game, save, text));

        game.RunUntilShown(TRY_AGAIN);
        const auto [what, reason] = Failure(game);
        EXPECT_EQ(what, "Your saved game could not be read.") << why;
        EXPECT_THAT(reason, AllOf(HasSubstr(save), HasSubstr(why)));
        EXPECT_LT(reason.size(), 300u) << why;
        // Summed afresh for each case and with the stack traces included, so a long text cannot
        // hide there or be spread over many short lines.
        size_t logged = 0;
        for (const auto& line : game.TakeLog()) {
            EXPECT_LT(line.text.size(), 1000u) << why;
            logged += line.text.size() + line.stackTrace.size();
        }
        EXPECT_LT(logged, 8'000u) << why;
    }
}

/// The game's content, each file a link to the checkout's, so that a test can damage one.
class LinkedContent {
public:
    // The iterator gives a folder before the files in it, so each link finds its folder already
    // made. Folders are real and only files are links, which lets a test swap one file without
    // touching the checkout.
    LinkedContent() {
        const auto original = SourceFolder() / "content";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(original)) {
            const auto copy = folder.Path() / entry.path().lexically_relative(original);
            if (entry.is_directory())
                std::filesystem::create_directory(copy);
            else
                std::filesystem::create_symlink(entry.path(), copy);
        }
    }

    const std::filesystem::path& Path() const { return folder.Path(); }

    // The link has to go before the new text is written, since writing through it would change the
    // checkout's own file. Without a text the file stays missing.
    void Replace(const std::string& file, const std::optional<std::string>& text) const {
        std::filesystem::remove(folder.Path() / file);
        if (text)
            folder.Write(file, *text);
    }
    void Mend(const std::string& file) const {
        std::filesystem::remove(folder.Path() / file);
        std::filesystem::create_symlink(SourceFolder() / "content" / file, folder.Path() / file);
    }
    // Reads from the checkout, so the result is the same whether or not the copy is damaged at the
    // moment.
    static std::string Original(const std::string& file) {
        std::ostringstream text;
        text << std::ifstream(SourceFolder() / "content" / file).rdbuf();
        return text.str();
    }

private:
    TemporaryFolder folder;
};

TEST(StartUpWithDamagedContent, NamesTheFileAndGoesOnOnceItIsMended) {
    // Declared before the games, so the folder outlives each of them. All cases share it.
    const LinkedContent content;
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"backend/products.yaml", true, "The store could not start."},
        {"backend/settings.yaml", false, "The game's statistics could not start."},
        {"islands/level_0/island.yaml", true, "The island could not be loaded."}};
    for (const auto& [file, truncated, what] : cases) {
        const std::string original = LinkedContent::Original(file);
        // A truncated file keeps the first half of its bytes; the other case removes the file
        // altogether.
        content.Replace(file, truncated ? std::optional(original.substr(0, original.size() / 2)) : std::nullopt);
        DriverOptions options;
        options.contentFolder = content.Path();
        Driver game(options);

        game.RunUntilShown(TRY_AGAIN);
        const auto [shownWhat, reason] = Failure(game);
        EXPECT_EQ(shownWhat, what);
        EXPECT_THAT(reason, HasSubstr(file));
        EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr(file)));

        // Needed for the retry and for the next case too, which would otherwise stop at this file
        // again.
        content.Mend(file);
        game.Press(TRY_AGAIN);
        game.RunUntilShown("Items/Campfire");
        EXPECT_THAT(game.TakeErrors(), ::testing::IsEmpty()) << file;
    }
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
