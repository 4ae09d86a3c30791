/*
 * Checks how the construction settings are fetched, converted and kept. A test puts an answer on
 * the loopback server, points the remote config at its address and awaits the download in a game
 * with an empty scene. A document that passes is converted and stored in the preferences together
 * with its version. When a later download fails, the stored copy answers for it; without a copy of
 * the right version the download throws.
 */
#include "analytics/RemoteConfig.h"
#include "driver/GameTest.h"
#include "engine/base/Errors.h"
#include "platform/Preferences.h"
#include "services/download/ConstructionDownloader.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow::Initialization {
namespace {

using namespace testing;
using Engine::Decimal;
using Engine::TimeSpan;

// Changes only the first place where `from` occurs. If it is not there at all, replace() throws
// std::out_of_range, so a pattern that no longer fits the document cannot go unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

std::string Document() {
    std::string items;
    // The inner call fills the first # and the outer one the second: 7 gives item_id "7" and
    // start_production "7.5".
    for (int id = 1; id <= 22; ++id)
        items += (id > 1 ? "," : "") +
                 Replaced(Replaced(R"({"item_id": "#", "start_production": "#.5"})", "#", std::to_string(id)), "#",
                          std::to_string(id));
    return R"({"unknown": [1], "ad_cap": {"ad_limit": "x"},
        "construction_offline_time": {"init_value": 60, "upgrades": [
            {"cost": "1000", "upgrade_value": "120"}, {"cost": 123456789012345678901234, "upgrade_value": 240}]},
        "construction_offline_fraction": {"init_value": 0.10, "upgrades": []},
        "construction_start_prod": [)" +
           items + "]}";
}

class ConstructionWorkerTest : public Testing::GameTest {
protected:
    ConstructionWorkerTest() : GameTest({{.scene = "empty"}}) {}

    // Restarts the game a day later, then sets the address and loads the remote config again
    // before the download, which takes its address from there. A test can call it several times in
    // a row.
    ConstructionResult DownloadFrom(const std::string& url) {
        game.Restart(TimeSpan::FromDays(1).TotalSeconds());
        game.Config(ConstructionDownloader::JSON_URL_CONFIG_PROPERTY, url);
        game.Frames(1);
        game.Await(Database::RemoteConfig::Instance().Init({}));
        return game.Await(ConstructionDownloader::Download());
    }

    ConstructionResult Download(const std::string& body, int status = 200) {
        server.Serve("/v1.json", body, status);
        return DownloadFrom(server.Url("/v{0}.json"));
    }

    static Platform::Preferences& Preferences() { return Engine::Service<Platform::Preferences>(); }

    Testing::LoopbackServer server;
    Testing::TemporaryFolder data;
};

TEST_F(ConstructionWorkerTest, ConvertsTheDocumentAndKeepsIt) {
    const auto result = Download(Document());

    ASSERT_EQ(result.StartProduction.size(), 22);
    // The list is ordered by item id, starting with 1, so item 22 is found at index 21.
    EXPECT_EQ(result.StartProduction.at(0).ToString(), "1.5");
    EXPECT_EQ(result.StartProduction.at(21).ToString(), "22.5");
    // The document gives minutes: 60, 120 and 240 become 1, 2 and 4 hours. The initial value
    // becomes a first level that costs 0, and a cost may be written as text or as a number, even
    // one too large for 64 bits.
    EXPECT_THAT(result.OfflineTime,
                ElementsAre(FieldsAre(0, TimeSpan::FromHours(1)), FieldsAre(1000, TimeSpan::FromHours(2)),
                            FieldsAre(BigNumber::Parse("123456789012345678901234"), TimeSpan::FromHours(4))));
    EXPECT_THAT(result.OfflineFraction, ElementsAre(FieldsAre(0, Decimal(1, 1))));
    EXPECT_EQ(Preferences().GetInt("construction_json_version"), 1);
    EXPECT_EQ(Preferences().GetString("construction_json"), Document());
}

TEST_F(ConstructionWorkerTest, FallsBackToTheCopyWhateverIsWrongWithTheDownload) {
    const std::string good = Document();
    // Differs from the good document only in its first time, 30 minutes for 60, so an answer of
    // one hour proves that the stored copy was used.
    const std::string other = Replaced(good, "60", "30");
    Download(good);

    // The first body is good and fails by its status alone. The last two break the set of ids: one
    // has 23 where 22 should be, the other has item 2 twice.
    const std::pair<std::string, int> answers[] = {
        {other, 500},
        {" \n", 200},
        {"<html>", 200},
        {"[]", 200},
        {Replaced(other, "construction_offline_fraction", "renamed"), 200},
        {Replaced(other, R"("upgrades": [])", R"("upgrades": null)"), 200},
        {Replaced(other, R"("1000")", R"("many")"), 200},
        {Replaced(other, R"("120")", R"("1.5")"), 200},
        {Replaced(other, R"("item_id": "22")", R"("item_id": "23")"), 200},
        {Replaced(other, R"({"item_id": "1",)", R"({"item_id": "2", "start_production": "1"}, {"item_id": "1",)"), 200},
    };
    for (const auto& [body, status] : answers) {
        SCOPED_TRACE(body.substr(0, 400));
        game.TakeLog();
        EXPECT_EQ(Download(body, status).OfflineTime.at(0).span, TimeSpan::FromHours(1));
        // A refused download must not replace the copy, or the next case would have nothing good
        // to fall back to.
        EXPECT_EQ(Preferences().GetString("construction_json"), good);
        EXPECT_THAT(game.TakeLog(),
                    Contains(Field(&Engine::LogLine::text, StartsWith("Failed to fetch latest json."))));
    }
}

TEST_F(ConstructionWorkerTest, FailsWithoutACopyOfThisVersion) {
    const auto cannotLocate = ThrowsMessage<Engine::Error>("Could not locate appropriate construction json.");
    EXPECT_THAT([&] { Download("", 404); }, cannotLocate);

    Download(Document());
    // The text of the copy is still good, but it is now marked as version 2 while the game asks
    // for version 1.
    Preferences().SetInt("construction_json_version", 2);
    EXPECT_THAT([&] { Download("", 404); }, cannotLocate);
}

TEST_F(ConstructionWorkerTest, FillsInOnlyTheVersionOfTheAddress) {
    // Both places of {0} become 1, while {1}, {:9} and the percent sign reach the server as they
    // were.
    server.Serve("/1/{1}%25s/{:9}/1", Document());
    EXPECT_NO_THROW(DownloadFrom(server.Url("/{0}/{1}%25s/{:9}/{0}")));
}

TEST_F(ConstructionWorkerTest, AFetchedAddressNamesAWebPageAndNeverAFile) {
    // The file is a good document with 30 minutes in it, so an answer of one hour shows that it
    // was not read.
    const auto elsewhere = data.Write("settings.json", Replaced(Document(), "60", "30"));
    for (const std::string& url : {"file://" + elsewhere.string(), "file:" + elsewhere.string(),
                                   "FILE://" + elsewhere.string(), std::string("dict://127.0.0.1/")}) {
        SCOPED_TRACE(url);
        game.TakeLog();
        EXPECT_EQ(DownloadFrom(url).OfflineTime.at(0).span, TimeSpan::FromHours(1));
        EXPECT_THAT(game.TakeLog(), Contains(Field(&Engine::LogLine::text, HasSubstr("is no web address"))));
    }
}

TEST_F(ConstructionWorkerTest, TheShippedLevelsOnlyEverImprove) {
    const auto result = DownloadFrom("file:backend/Android/tansy_construction_v{0}.json");
    // Equal neighbours pass; only a level that is worse than the one before it fails.
    EXPECT_TRUE(std::ranges::is_sorted(result.OfflineTime, {}, &Gameplay::OfflineTimeLevel::span));
    EXPECT_TRUE(std::ranges::is_sorted(result.OfflineFraction, {}, &Gameplay::OfflineFractionLevel::fraction));
    EXPECT_EQ(result.OfflineFraction.back().fraction, 1);
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Initialization
