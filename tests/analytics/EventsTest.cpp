/*
 * Checks what reaches the app analytics and attribution services when the game reports something.
 * Most tests call the hub and compare the journal's lines; others read the journal file for user
 * properties, or put a failing back end between two working ones. The last two check the naming of
 * events and the revenue thresholds without a scene.
 */
#include "analytics/AnalyticsEvents.h"
#include "analytics/AnalyticsImplementation.h"
#include "analytics/AnalyticsTest.h"
#include "analytics/RemoteConfig.h"
#include "analytics/VovizoCountries.h"
#include "engine/scene/Fields.h"
#include "platform/local/AnalyticsJournal.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace QuillmereGames::Fernhollow::Analytics {

namespace {

using Engine::Decimal;
using Offers::OfferLevel;
using Testing::AnalyticsTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(AnalyticsTest, EachServiceGetsItsOwnNamesAndParameters) {
    struct Case {
        std::function<void()> report;
        std::string app;
        // A row with one text expects the same line from both services. An empty text means that
        // the service gets nothing.
        std::string attribution = app;
    };
    auto& hub = Hub();
    // The values show the conversions. The float 0.1 appears with the digits it has as a double,
    // while 0.5 is exact. 1234567 is shortened to 1.23M, the boost of 2.5 is reported as 3, and
    // the prestige value 1.30 keeps its last zero. A boost of 0 gives an empty text. An offer
    // level of 0 is reported as a number, `Unknown` by name. Item events name the island
    // `tank_name` for one service and `island_name` for the other.
    const Case cases[] = {
        {[&] { hub.OnConfigReceived("B"); }, "", "config_values split_test_name='B'"},
        {[&] { hub.OnAdsRevenue("revenue:1"); }, "", "ADS_revenue ADS_data='revenue:1'"},
        {[&] { hub.OnTotalAdsRevenue(0.1f, "USD", 1); },
         "total_Ads_Revenue_001 value=0.10000000149011612 currency='USD'", ""},
        {[&] { hub.OnTotalAdsRevenue(0.5f, "USD", -2); }, "total_Ads_Revenue__002 value=0.5 currency='USD'", ""},
        {[&] { hub.OnAdImpressionRevenue(0.05, "USD", "REWARDED", "net"); },
         "ad_Impression_Revenue value=0.05 currency='USD' adNetwork='net' ad_format='REWARDED'", ""},
        {[&] { hub.OnAdWatchedSpin(); }, "ad_watched_spin"},
        {[&] { hub.OnAdWatchedBoost(); }, "ad_watched_boost"},
        {[&] { hub.OnAdWatchedTimeWarp(); }, "ad_watched_timeWarp"},
        {[&] { hub.OnAdWatchedOfflineX2(); }, "ad_watched_offline_x2"},
        {[&] { hub.OnAdWatched("upgrade_generator"); }, "ad_watched ad_name='upgrade_generator'"},
        {[&] { hub.OnCrystalsAdded(10, -5, "a gift"); }, "crystals_add balance='10' amount='-5' description='a gift'"},
        {[&] { hub.OnCrystalsSpent(1500, 5, "spin"); }, "crystals_spend balance='1500' amount='5' description='spin'"},
        {[&] { hub.OnGenerateStarterPack(1, 2); }, "generate_starter_pack pack_type='1' pack_version='2'"},
        {[&] { hub.OnVersion("1.0.1"); }, "version version_num='1.0.1'"},
        {[&] { hub.OnBuySpinDiamond(); }, "buy_spin_diamond"},
        {[&] { hub.OnSpinWin("boost_x2"); }, "spin spin_name='boost_x2'"},
        {[&] { hub.OnBuyOfflineX4(); }, "buy_offline_x4"},
        {[&] { hub.OnBuyCash(1234567); }, "buy_cash amount='1.23M'"},
        {[&] { hub.OnBuyBoost(10); }, "buy_boost multiplier='10'"},
        {[&] { hub.OnBuyBoost(0); }, "buy_boost multiplier=''"},
        {[&] { hub.OnBuyTimeWarp(3600); }, "buy_timewarp duration='3600'"},
        {[&] { hub.OnDownloadStartIsland("level_1"); }, "download_start_island island_name='level_1'"},
        {[&] { hub.OnUpgradeOfflineCash(2); }, "upgrade_offline_cash stage='2'"},
        {[&] { hub.OnUpgradeOfflineTime(3); }, "upgrade_offline_time stage='3'"},
        {[&] { hub.OnAdClosed(); }, "ad_closed"},
        {[&] { hub.OnAdFailed("no fill"); }, "ad_failed error='no fill'"},
        {[&] { hub.OnUnlockIsland("Level_1"); }, "unlock_island island_name='Level_1'"},
        {[&] { hub.OnUpgradeClicker(4); }, "upgrade_clicker stage='4'"},
        {[&] { hub.OnUpgradeItem("Level_0", 3, 1); }, "upgrade_item tank_name='Level_0' item='3' step='1'",
         "upgrade_item island_name='Level_0' item='3' step='1'"},
        {[&] { hub.OnUseTimeWarp(60); }, "use_timewarp duration='60'"},
        {[&] { hub.OnUseBoost(Decimal(25, 1)); }, "use_boost multiplier='3'"},
        {[&] { hub.OnCompleteItem("Level_0", 2); }, "complete_item tank_name='Level_0' item='2'",
         "complete_item island_name='Level_0' item='2'"},
        {[&] { hub.OnStartItem("Level_0", 1); }, "start_item tank_name='Level_0' item='1'",
         "start_item island_name='Level_0' item='1'"},
        {[&] { hub.OnPrestige(2, Decimal(130, 2)); }, "prestige prestige_times='2' prestige_value='1.30'"},
        {[&] { hub.OnTutorial(7); }, "tutorial step='7'"},
        {[&] { hub.OfferStarted("A", OfferLevel::StarterPack); },
         "offer_started offer_id='A' offer_level='starterpack'"},
        {[&] { hub.OfferEnded("A", OfferLevel::Unknown); }, "offer_ended offer_id='A' offer_level='unknown'"},
        {[&] { hub.OfferLevelSet(OfferLevel(0)); }, "offer_level_set offer_level='0'"},
        {[&] { hub.OfferPopupShown("A", OfferLevel::Whale); }, "offer_popup_shown offer_id='A' offer_level='whale'"},
        {[&] { hub.OnNotificationReceive("OneWeek"); }, "notification_receive message_name='OneWeek'"},
        {[&] { hub.OnNotificationOpen("OneWeek"); }, "notification_open message_name='OneWeek'"},
    };
    // Taking the events empties the journal, so each row is compared with its own events alone.
    // The app's line has to come before the attribution's.
    for (const Case& row : cases) {
        std::vector<std::string> expected;
        if (!row.app.empty())
            expected.push_back("app " + row.app);
        if (!row.attribution.empty())
            expected.push_back("attribution " + row.attribution);
        row.report();
        EXPECT_EQ(TakeEvents(), expected);
    }
}

// The reported string is a temporary on the worker, destroyed before delivery, so the hub has to
// keep a copy. Nothing may arrive until the main loop runs; then each of the two services gets the
// event once.
TEST_F(AnalyticsTest, AnEventFromAWorkerArrivesAtTheNextUpdate) {
    Engine::RunOnWorker([hub = &Hub()] {
        hub->OnSpinWin(std::string("a prize that is gone by the time of delivery"));
    }).Forget();
    EXPECT_THAT(TakeEvents(), ElementsAre());
    Frames(2);
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("time of delivery"), HasSubstr("time of delivery")));
}

TEST_F(AnalyticsTest, FirstLaunchPropertiesAreSetUntilOneLaunchCompletes) {
    // Reads the properties from the journal file and deletes it, so that each call sees what was
    // set since the one before.
    const auto takeProperties = [&] {
        const auto file = data.Path() / Platform::AnalyticsJournal::FILE_NAME;
        std::vector<std::string> properties;
        std::ifstream stream(file);
        for (std::string line; std::getline(stream, line);)
            if (const auto entry = nlohmann::json::parse(line); entry.contains("property"))
                properties.push_back(entry["property"].get<std::string>() + "=" + entry["value"].dump());
        std::filesystem::remove(file);
        return properties;
    };

    Hub().Init().Forget();
    // Stops while `Init` is still under way. The properties are already written by then, but the
    // launch does not count as complete.
    Run(1.1);
    EXPECT_FALSE(Hub().Initialized());
    EXPECT_THAT(takeProperties(),
                ElementsAre("custom_first_open_a=\"1772452800000\"", "custom_first_open_b=\"1772452800000\"",
                            HasSubstr("test_routing_value="), "split_test_name=null"));

    Relaunch();
    Await(Hub().Init());
    // The first launch never completed, so all four are set again. This one runs to its end.
    EXPECT_EQ(takeProperties().size(), 4u);

    Relaunch();
    // After a completed launch, `Init` is done as soon as it is called, and a second call is no
    // different.
    EXPECT_TRUE(Hub().Init().IsDone());
    EXPECT_TRUE(Hub().Init().IsDone());
    Await(Database::RemoteConfig::Instance().Init({}));
    Frames(1);
    // The first-launch properties stay away now. The split test's name remains, with the value
    // from the configuration loaded above.
    EXPECT_THAT(takeProperties(), ElementsAre("split_test_name=\"control\""));
}

// Fails in both of its duties: a frame after its start, and on every report.
class BrokenBackEnd : public AnalyticsImplementation {
public:
    Engine::Task<> Init() override {
        co_await Engine::NextFrame();
        throw Engine::Error("cannot start");
    }
    void Report(const GameEvent&) override { throw Engine::Error("cannot report"); }
};
COMPONENT(BrokenBackEnd);

// Uses a manager of its own, with the failing back end in the middle, so that the effect on the
// one before it and the one after it can be told apart.
TEST_F(AnalyticsTest, ABrokenBackEndFailsInitAtOnceButNeverAReportersCall) {
    auto& hub = Create(R"(
AnalyticsManager: {analyticsImplementations: [Slow, Broken, Last]}
children:
  - {name: Slow, FirebaseAnalyticsImplementation: {}}
  - {name: Broken, BrokenBackEnd: {}}
  - {name: Last, AppsFlyerAnalyticsImplementation: {}})")
                    .Require<AnalyticsManager>();

    const auto init = hub.Init();
    // Two frames are enough: the failure ends `Init` without waiting for the other back ends. The
    // exception is kept in the task and thrown by `Result`.
    Frames(2);
    ASSERT_TRUE(init.IsDone());
    EXPECT_THROW(init.Result(), Engine::Error);
    // More time does not turn the failed start into a finished one.
    Run(2);
    EXPECT_FALSE(hub.Initialized());

    // The call returns normally and the exception ends up in the error log. The back end ahead of
    // the broken one has received the event; the one behind it has not.
    hub.OnAdClosed();
    EXPECT_THAT(TakeEvents(), ElementsAre("app ad_closed"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot report")));
}

TEST(EventNames, KeepOnlyLettersAndDigits) {
    // Accented letters count as letters and stay. Each other UTF-16 unit becomes an underscore:
    // the euro sign is one unit and gives one, the emoji is a surrogate pair and gives two.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"Ad_9", "Ad_9"}, {"a b-c.d", "a_b_c_d"}, {"été€", "été_"}, {"a😀", "a__"}};
    for (const auto& [text, name] : cases)
        EXPECT_EQ(AnalyticsEvents::FormatEventName(text), name);
}

TEST(RevenueThresholds, DependOnTheCountryInAnyCase) {
    // An unlisted country and an empty code both get the lower threshold.
    const std::pair<const char*, float> cases[] = {
        {"US", 0.09f}, {"us", 0.09f}, {"GB", 0.09f}, {"FR", 0.01f}, {"", 0.01f}};
    for (const auto& [country, threshold] : cases)
        EXPECT_EQ(VovizoCountries::GetThreshold(country), threshold) << country;
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Analytics
