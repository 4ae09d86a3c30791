#include "analytics/AnalyticsTest.h"
#include "analytics/NotificationType.h"
#include "analytics/RemoteJson.h"
#include "platform/local/Outages.h"

#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow::Database {

namespace {

using Notifications::NotificationType;
using Platform::LocalRemoteConfiguration;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class RemoteConfigTest : public Testing::AnalyticsTest {
protected:
    void Init() { Await(RemoteConfig::Instance().Init({{"interstitial_interval", 0}, {"only_default", true}})); }

    static void SetOnServer(const std::string& key, const std::string& value) {
        Engine::Service<LocalRemoteConfiguration>().SetServerValue(key, value);
    }

    template <class T>
    static T Fetch(const std::string& key) {
        return RemoteConfig::Instance().Fetch<T>(key);
    }
};

TEST_F(RemoteConfigTest, AFetchIsLoggedAndReportedAndGivesEveryKeyAValue) {
    SetOnServer("split_test_name", "B");
    // Before Init a read throws, even for a key that Init is about to give a default, so callers
    // must wait for Init.
    EXPECT_THROW(Fetch<bool>("only_default"), Engine::InvalidOperationError);
    Init();
    EXPECT_THAT(TakeLog(), Contains(testing::AllOf(testing::StartsWith("Full Config: \n"),
                                                   HasSubstr("\nonly_default = true;\n"))));
    // ElementsAre allows just one event, and it carries the split test's name but none of the
    // other values.
    EXPECT_THAT(TakeEvents(), ElementsAre("attribution config_values split_test_name='B'"));

    for (const char* key :
         {"interstitial_interval", "ads_remove_prompt_frequency", "offers_starter_pack", "offers_sorting_offer",
          "offers_popup_cooldown", "notifications_time_morning", "notifications_time_night"})
        EXPECT_GE(Fetch<int>(key), 0) << key;
    // A key with no value reads as false, so true here proves that each of these has a default of
    // its own, though the test passes none for them.
    for (const char* key : {"daily_gift_active", "daily_rewards_dual_enabled", "missions_enabled"})
        EXPECT_TRUE(Fetch<bool>(key)) << key;
    EXPECT_THAT(Fetch<std::string>("construction_json_url"), HasSubstr("{0}"));
    EXPECT_THAT(Fetch<std::vector<NotificationType>>("notifications_allowed"), Contains(NotificationType::OneWeek));
}

TEST_F(RemoteConfigTest, TheServerIsAskedOnlyOnceInTwelveHours) {
    const struct {
        double hoursLater;
        const char *onServer, *seen;
    } starts[] = {{0, "A", "A"}, {11.9, "B", "A"}, {0.2, "B", "B"}, {1, "C", "B"}, {-100, "C", "C"}};
    for (const auto& start : starts) {
        Relaunch(start.hoursLater);
        SetOnServer("split_test_name", start.onServer);
        Init();
        EXPECT_EQ(Fetch<std::string>("split_test_name"), start.seen) << start.hoursLater;
    }
}

TEST_F(RemoteConfigTest, WithoutANetworkTheFormerValuesOrTheDefaultsApply) {
    const auto intervalWhenOffline = [&] {
        // 24 hours is past the twelve that a load lasts, so Init has to try the server and meets
        // the outage.
        Relaunch(24);
        Platform::Outages::Set(Platform::Outage::Cloud, true);
        Init();
        EXPECT_TRUE(RemoteConfig::Instance().Initialized());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to fetch remote config.")));
        return Fetch<int>("interstitial_interval");
    };
    // A cache with a time but no values must not break the start; the read falls back to the 0
    // passed to Init.
    Engine::Service<Platform::Preferences>().SetString(LocalRemoteConfiguration::CACHE_KEY, "{\"time\": 3}");
    EXPECT_EQ(intervalWhenOffline(), 0);

    Relaunch();
    SetOnServer("interstitial_interval", "45");
    Init();
    // The 45 is older than twelve hours by now, yet it still wins over the default of 0 when
    // nothing newer can be had.
    EXPECT_EQ(intervalWhenOffline(), 45);
}

TEST_F(RemoteConfigTest, AValueThatDoesNotFitFailsItsRead) {
    SetOnServer("huge", "3000000000");
    SetOnServer("fraction", "1.25");
    SetOnServer("blank", " ");
    SetOnServer("kinds", R"(["one_week", "one_month"])");
    Init();

    EXPECT_EQ(Fetch<std::int64_t>("huge"), 3'000'000'000);
    // The text is kept as it came and converted at the read, so 3000000000 serves a 64-bit caller
    // while an int, which ends at 2147483647, overflows.
    EXPECT_THROW(Fetch<int>("huge"), Engine::OverflowError);
    EXPECT_EQ(Fetch<Engine::Decimal>("fraction").ToString(), "1.25");
    EXPECT_THROW(Fetch<int>("fraction"), Engine::FormatError);
    EXPECT_EQ(Fetch<int>("absent"), 0);
    EXPECT_FALSE(Fetch<bool>("absent"));

    using Kinds = std::optional<std::vector<NotificationType>>;
    EXPECT_FALSE(Fetch<Kinds>("blank"));
    // One element that cannot be read fails the whole list; it is not dropped from it. Blank text,
    // by contrast, is an empty optional and no error.
    EXPECT_THROW(Fetch<Kinds>("kinds"), Engine::FormatError);
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Database
