/*
 * Plays the game with chosen kinds of reminders allowed and compares what is pending once the
 * player has left. A test usually starts with BeginAllowing, schedules through the manager and
 * then calls PendingOnLeaving, which leaves, notes the reminders down and comes back. Expected
 * times are in UTC, while the rules about the time of day follow the local zone, which TimeZone
 * sets. The last test needs no game and works on a NotificationQueue alone.
 */
#include "driver/Commands.h"
#include "driver/PlayTest.h"
#include "engine/base/Clock.h"
#include "liveops/notifications/NotificationManager.h"
#include "platform/Preferences.h"
#include "support/TimeZone.h"

#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using Engine::DateTime;
using Notifications::NotificationManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using enum Notifications::NotificationType;

class NotificationsTest : public PlayTest {
protected:
    static NotificationManager& Manager() { return *NotificationManager::Instance(); }

    void BeginAllowing(const std::string& types) {
        // Set before Begin, so that the game already starts with these types allowed.
        game.Config("notifications_allowed", types);
        Begin();
    }

    /// Each as its type and its time to the minute.
    std::vector<std::string> PendingOnLeaving() {
        // The reminders are read between leaving and coming back. Away(0) returns at once, so a
        // test can call this repeatedly without moving its clock on.
        game.Leave();
        // Of a time such as 2026-03-02T14:00:00, the 11 characters after the year are kept:
        // 03-02T14:00.
        std::vector<std::string> lines;
        for (const auto& pending : game.PendingNotifications())
            lines.push_back(pending.type + " " + pending.at.ToString().substr(5, 11));
        game.Away(0);
        return lines;
    }
};

TEST_F(NotificationsTest, AsShippedItRemindsOfNothingThatTheGameLacks) {
    // Begin is called without BeginAllowing, so the configuration stays as shipped.
    Begin();
    EXPECT_THAT(PendingOnLeaving(), ::testing::AllOf(Contains(HasSubstr("OneWeek")),
                                                     ::testing::Each(::testing::ContainsRegex("OneWeek|DailyReward"))));
}

TEST_F(NotificationsTest, ReportsAReturnThroughAReminder) {
    BeginAllowing(R"(["twenty_four_hours", "one_week"])");
    game.Leave();
    Commands commands(game);
    EXPECT_THAT(commands.Execute("notifications"), HasSubstr(R"("title":"We need you on a field!")"));
    // EventEnding is not among the allowed types, so there is no such reminder to open.
    EXPECT_THAT(commands.Execute("open EventEnding"), HasSubstr("is pending"));

    // Takes out the events so far, so that the check below sees only those that follow the
    // opening.
    game.TakeEvents();
    commands.Execute("open OneWeek");
    EXPECT_EQ(Manager().CameFromNotification(), OneWeek);
    EXPECT_THAT(game.PendingNotifications(), IsEmpty());
    game.Frames(5);
    EXPECT_THAT(game.TakeEvents().dump(), ::testing::AllOf(HasSubstr("OneWeek"), HasSubstr("TwentyFourHours")));
    // Coming back without opening a reminder resets where the player came from.
    game.Away(1);
    EXPECT_EQ(Manager().CameFromNotification(), Unknown);
}

TEST_F(NotificationsTest, KeepsToTheLocalDay) {
    // New York is 5 hours behind UTC in the first four cases, so its morning at 09:00 is 14:00
    // UTC. In the last case the clocks change at 02:00 local time, after the reminder is due but
    // before the morning, and 09:00 is then 13:00 UTC.
    const TimeZone zone(TimeZone::NEW_YORK);
    BeginAllowing(R"(["power_up_expired"])");
    const std::pair<const char*, std::string> cases[] = {
        {"2026-03-04T11:00:00Z", "03-04T14:00"},  // 06:00 waits for the morning
        {"2026-03-04T22:30:00Z", "03-04T22:30"},  // 17:30
        {"2026-03-05T02:00:00Z", "03-05T02:00"},  // 21:00 exactly
        {"2026-03-05T04:30:00Z", "03-04T14:00"},  // 23:30 goes back to that morning
        {"2026-03-08T06:00:00Z", "03-08T13:00"}}; // summer time begins before the morning
    for (const auto& [due, shown] : cases) {
        // Scheduling the same type again replaces its former reminder, so exactly one is pending
        // in each round.
        Manager().SchedulePowerUpExpired(DateTime::Parse(due));
        EXPECT_THAT(PendingOnLeaving(), ElementsAre("PowerUpExpired " + shown)) << due;
    }
}

TEST_F(NotificationsTest, HoldsTheDailyLimitsAcrossARestart) {
    const TimeZone zone("UTC0");
    const auto at = [](int hour) { return DateTime(2026, 3, 2, hour, 0, 0, Engine::DateTimeKind::Utc); };
    const std::string types =
        R"(["special_offer_started", "power_up_available", "power_up_expired", "offline_cash_reached"])";
    BeginAllowing(types);
    Manager().SchedulePowerUpExpired(at(19));
    Manager().ScheduleOfflineCashReached(at(14));
    Manager().SchedulePowerUpAvailable(at(15));
    EXPECT_THAT(PendingOnLeaving(), ElementsAre("OfflineCashReached 03-02T14:00", "PowerUpExpired 03-02T19:00"));

    // The second of its type on one day is the last; skipped ones have stayed in the queue.
    game.Away(2.25 * 3600);
    // The clock has passed 14:00, so the offline cash reminder has had its turn. The restart then
    // shows that this still counts against the day in a new session.
    PendingOnLeaving();
    game.Restart();
    BeginAllowing(types);
    Manager().ScheduleOfflineCashReached(at(16));
    EXPECT_THAT(PendingOnLeaving(), ElementsAre("PowerUpAvailable 03-02T15:00", "PowerUpExpired 03-02T19:00"));
    // Two more hours go past PowerUpAvailable at 15:00. A further offline cash reminder on the
    // same day is again left out, although its own time is still to come.
    game.Away(2 * 3600);
    Manager().ScheduleOfflineCashReached(at(18));
    EXPECT_THAT(PendingOnLeaving(), ElementsAre("PowerUpExpired 03-02T19:00"));
}

TEST_F(NotificationsTest, FollowsTheOffersAndTheSeasonWhenAllowed) {
    const TimeZone zone("UTC0");
    BeginAllowing(R"(["special_offer_started", "special_offer_ending", "season_pass_refreshed"])");
    EXPECT_THAT(PendingOnLeaving(),
                ElementsAre("SpecialOfferStarted 03-02T13:00", HasSubstr("SeasonPassRefreshed 03-16")));
    // The first offer starts during this hour, and the frames give the game time to notice. Its
    // ending is then announced for 48 hours after the start.
    game.Away(3600);
    game.Frames(5);
    EXPECT_THAT(PendingOnLeaving(), Contains("SpecialOfferEnding 03-04T13:00"));
}

TEST_F(NotificationsTest, TheGiftsReminderOutlastsClosingTheWindow) {
    const std::string types = R"(["daily_reward_available"])";
    BeginAllowing(types);
    // Nothing is scheduled by hand: the reminder has to come from the game itself and still be
    // there in the second session.
    game.Restart();
    BeginAllowing(types);
    EXPECT_THAT(PendingOnLeaving(), ElementsAre(HasSubstr("DailyRewardAvailable")));
}

TEST_F(NotificationsTest, StartsEmptyAfterDamagedPreferences) {
    auto& preferences = Engine::Service<Platform::Preferences>();
    // The first text breaks off in the middle of an object, while the second is whole JSON that is
    // refused for its content. Both are planted before the game begins and are reported once each,
    // and new reminders can still be scheduled.
    preferences.SetString("notifications_queue", R"({"OneWeek": )");
    preferences.SetString("notifications_history", R"([{"Day": 2, "Counts": {"Never": 1}}])");
    BeginAllowing(R"(["one_week"])");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("notifications_queue"), HasSubstr("notifications_history")));
    EXPECT_THAT(PendingOnLeaving(), ElementsAre(HasSubstr("OneWeek")));
}

TEST(NotificationQueue, FillsThePlaceLastFreed) {
    Notifications::NotificationQueue queue;
    for (const auto type : {OneWeek, EventEnding, PowerUpExpired})
        queue.Set(type, {});
    // The places are OneWeek 0, EventEnding 1 and PowerUpExpired 2, and the removals free 0 and
    // then 1. Setting PowerUpExpired again keeps place 2, EventStarted takes 1 as the last freed,
    // TwentyFourHours takes 0, and OneWeek finds no gap and goes to the end.
    queue.Remove(OneWeek);
    queue.Remove(EventEnding);
    for (const auto type : {PowerUpExpired, EventStarted, TwentyFourHours, OneWeek})
        queue.Set(type, {});
    std::vector<Notifications::NotificationType> order;
    for (const auto& entry : queue.Entries())
        order.push_back(entry.type);
    EXPECT_THAT(order, ElementsAre(TwentyFourHours, EventStarted, PowerUpExpired, OneWeek));
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
