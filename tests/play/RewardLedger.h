#pragma once

#include "driver/Driver.h"
#include "liveops/dailygift/DailyGiftManager.h"
#include "liveops/missions/MissionsManager.h"
#include "model/state/RuntimeData.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace QuillmereGames::Fernhollow::Testing {

/// Remembers every once-only reward that a run of the game pays, by what makes it that reward: the gift's period and
/// number, the mission's title, the login day that unlocked a streak reward, the game that got the tutorial's gift.
/// The payments are the analytics events of added crystals, and the state around them names which reward each was.
/// The store's grants are counted against its deliveries, and the wheel's prizes against the spins taken.
///
/// A game is followed across the move of a guest's game to an account. A kill takes back what was paid after the last
/// autosave, unless the feature stores its claim together with the game at once.
class RewardLedger {
public:
    /// Call before each step of play.
    void Look() {
        Snapshot now = Now();
        FollowUnlocks(now);
        before = std::move(now);
    }

    /// Call after each step, and before a kill or a quit. Gives a line for each reward that was paid twice, or paid
    /// where the state shows no reward that it could be.
    std::vector<std::string> Settle(Driver& game, double secondsPlayed) {
        for (Entry& entry : recent)
            entry.secondsSince += secondsPlayed;
        std::vector<std::string> faults;
        const Snapshot after = Now();
        FollowUnlocks(after);
        int giftsLeft = 0;
        // Each event goes to the app's analytics and to attribution: the first is the one to count.
        nlohmann::ordered_json events = nlohmann::ordered_json::array();
        for (auto& event : game.TakeEvents())
            if (event["service"] == "app")
                events.push_back(std::move(event));
        for (const auto& event : events)
            if (event["name"] == "crystals_add" && IsGift(event["parameters"].value("description", "")))
                ++giftsLeft;
        std::vector<std::string> missionsCollected;
        std::string lastMission;
        for (const auto& [title, mission] : before.missions)
            if (!mission.second && mission.first->IsCollected())
                missionsCollected.push_back(title);

        for (const auto& event : events) {
            if (event["name"] != "crystals_add")
                continue;
            const std::string description = event["parameters"].value("description", "");
            std::optional<std::string> identity;
            bool storedAtOnce = false;
            if (IsGift(description)) {
                const int number = after.giftStep - --giftsLeft;
                const bool free = description == "daily_gift_free";
                if ((number == 1) != free || number < 1 || number > DailyGift::DailyGiftManager::MAX_STEPS)
                    faults.push_back(fmt::format("{} paid as gift {} of its period", description, number));
                identity = fmt::format("gift {} of the period from {}", number, after.giftPeriod);
                storedAtOnce = true;
            } else if (description == "mission_reward") {
                // Two taps in one frame can collect a mission and the next one, which is never seen: it is named
                // after the one before it.
                if (!missionsCollected.empty()) {
                    lastMission = "mission " + missionsCollected.front();
                    missionsCollected.erase(missionsCollected.begin());
                } else if (!lastMission.empty())
                    lastMission = "the mission after " + lastMission;
                else
                    faults.push_back("a mission reward with no mission that was collected");
                if (!lastMission.empty())
                    identity = lastMission;
                storedAtOnce = true;
            } else if (description == "login rewards - passive") {
                identity = "milestone of the day from " + after.rewards.PreviousCheckTime.ToString();
            } else if (description.starts_with("login rewards - aggressive day ")) {
                const int day = std::stoi(description.substr(description.rfind(' ') + 1));
                identity = fmt::format("streak day {} unlocked {}", day, unlocked[{after.game, day - 1}]);
            } else if (ONCE_A_GAME.contains(description)) {
                identity = description;
            } else if (description == "daily offer in store") {
                identity = "daily offer started " + after.dailyOfferStarted;
            } else if (description.starts_with("purchase_crystals_") || description == "starter pack in store") {
                ++storeGrants;
            }
            if (identity && !paid.insert({after.game, *identity}).second)
                faults.push_back("paid twice: " + *identity);
            else if (identity && !storedAtOnce)
                recent.push_back({after.game, *identity});
        }

        for (const Engine::LogLine& line : game.TakeLog()) {
            if (line.text.starts_with("Purchase processing: ") && line.text.ends_with(". Finalizing purchase.") &&
                (line.text.find(": crystals_") != std::string::npos ||
                 line.text.find(": starter_pack.") != std::string::npos))
                ++storeDeliveries;
            if (line.level >= Engine::LogLevel::Error)
                errors.push_back(line.text);
        }
        CountSpins(events, after, faults);
        if (storeGrants > storeDeliveries)
            faults.push_back(fmt::format("{} store purchases granted for {} delivered", storeGrants, storeDeliveries));
        before = after;
        return faults;
    }

    /// What a kill takes back: claims that wait for the next autosave.
    void Killed() {
        for (const Entry& entry : recent)
            if (entry.secondsSince <= AUTOSAVE_SECONDS)
                paid.erase({entry.game, entry.identity});
        recent.clear();
    }

    /// Going to the background and quitting save the game.
    void Saved() { recent.clear(); }

    /// Error lines seen while settling, which the test still has to judge.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    size_t Count() const { return paid.size(); }

private:
    static constexpr double AUTOSAVE_SECONDS = 5.5;
    static constexpr int SPINS_OF_A_STREAK_DAY = 4;
    static inline const std::set<std::string> ONCE_A_GAME = {"tutorial_crystals", "rate_us", "facebook_page_visited"};

    static bool IsGift(const std::string& description) {
        return description == "daily_gift_free" || description == "daily_gift_ad";
    }

    struct Snapshot {
        std::string owner;
        std::shared_ptr<Runtime::IRuntimeModel> save;
        int game = 0;
        std::string giftPeriod;
        int giftStep = 0;
        /// By title: the mission and whether it was collected.
        std::map<std::string, std::pair<std::shared_ptr<Missions::Mission>, bool>> missions;
        Runtime::LoginRewardState rewards;
        std::string dailyOfferStarted;
        int freeSpins = 0;
    };

    struct Entry {
        int game;
        std::string identity;
        double secondsSince = 0;
    };

    /// A spin's prize is paid once for each spin taken, and a spin is taken when the count held goes down by more than
    /// the spins that the step gave: those won, bought, watched for, and those of the streak's second and last days.
    void CountSpins(const nlohmann::ordered_json& events, const Snapshot& after, std::vector<std::string>& faults) {
        if (after.game == 0 || after.game != before.game)
            return;
        int given = 0;
        for (const auto& event : events) {
            const std::string name = event["name"];
            const std::string prize = event["parameters"].value("spin_name", "");
            if (name == "spin")
                ++spinsWon;
            if (name == "spin" && prize.starts_with("free_spins_"))
                given += std::stoi(prize.substr(prize.rfind('_') + 1));
            if (name == "buy_spin_diamond" || name == "ad_watched_spin")
                ++given;
        }
        for (const int day : {1, 6})
            if (!before.rewards.AggressiveClaimedDays.at(day) && after.rewards.AggressiveClaimedDays.at(day))
                given += SPINS_OF_A_STREAK_DAY;
        spinsTaken += std::max(0, before.freeSpins + given - after.freeSpins);
        if (spinsWon > spinsTaken)
            faults.push_back(fmt::format("{} spins paid for {} taken", spinsWon, spinsTaken));
    }

    Snapshot Now() {
        Snapshot now;
        const auto& data = Runtime::RuntimeData::Instance();
        if (!data.Initialized())
            return now;
        // While an account change is under way, the document may still be the one that it replaces.
        now.owner = data.Owner();
        now.save = data.CurrentSave();
        now.game = GameOf(now.owner, now.save);
        if (const auto* gift = DailyGift::DailyGiftManager::Instance()) {
            now.giftPeriod = gift->LastGiftResetTime().ToString();
            now.giftStep = gift->CurrentStep();
        }
        if (const auto* missions = Missions::MissionsManager::Instance())
            for (const auto& [type, mission] : missions->CurrentMissions())
                now.missions[mission->Title] = {mission, mission->IsCollected()};
        now.rewards = data.Rewards();
        now.dailyOfferStarted = data.Purchases().DailyOfferStarted.ToString();
        now.freeSpins = data.Levels().FreeSpins;
        return now;
    }

    /// The same game keeps its number when it moves from a guest to an account, and on every later start. An account
    /// whose game was deleted takes over the guest's, which is another game than the one it had.
    int GameOf(const std::string& owner, const std::shared_ptr<Runtime::IRuntimeModel>& save) {
        int game = 0;
        if (before.save == save && before.game != 0)
            game = before.game;
        else if (const auto known = games.find(owner); known != games.end())
            game = known->second;
        else
            game = ++gamesSeen;
        if (!owner.empty())
            games[owner] = game;
        return game;
    }

    void FollowUnlocks(const Snapshot& now) {
        if (now.game == 0)
            return;
        for (int day = 0; day < std::ssize(now.rewards.AggressiveClaimedDays); ++day) {
            const bool claimable = !now.rewards.AggressiveClaimedDays[day];
            const bool wasClaimable = before.game == now.game &&
                                      day < std::ssize(before.rewards.AggressiveClaimedDays) &&
                                      !before.rewards.AggressiveClaimedDays[day];
            if (claimable && (!wasClaimable || !unlocked.contains({now.game, day})))
                unlocked[{now.game, day}] = now.rewards.PreviousCheckTime.ToString();
        }
    }

    Snapshot before;
    std::map<std::string, int> games;
    int gamesSeen = 0;
    std::map<std::pair<int, int>, std::string> unlocked;
    std::set<std::pair<int, std::string>> paid;
    std::vector<Entry> recent;
    int storeGrants = 0, storeDeliveries = 0;
    int spinsWon = 0, spinsTaken = 0;
    std::vector<std::string> errors;
};

} // namespace QuillmereGames::Fernhollow::Testing
