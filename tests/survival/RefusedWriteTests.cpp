#include "driver/Driver.h"
#include "engine/scene/Application.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"
#include "model/state/RuntimeData.h"
#include "platform/Preferences.h"
#include "support/DiskStandIn.h"
#include "support/StoredKeys.h"
#include "ui/framework/MainMenusController.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using ::testing::IsEmpty;

/// A little past the interval of autosaves.
constexpr double AUTOSAVE = 5.2;

Runtime::RuntimeData& Save() {
    return Runtime::RuntimeData::Instance();
}

const Currencies::Currency& Cash() {
    return Currencies::CurrencyController::Instance().Cash();
}

/// Taps the button if the player can, and waits for whatever opens.
bool TapIfOffered(Driver& game, const std::string& button) {
    if (!game.IsShown(button) || !game.Node(button).interactable.value_or(false))
        return false;
    game.Press(button);
    game.Run(0.8);
    return true;
}

/// Taps the button if the player can, and watches the ad that follows to its end.
bool WatchAdFor(Driver& game, const std::string& button) {
    if (!TapIfOffered(game, button))
        return false;
    // Past most of its countdown first, since looking for its end at every frame costs more than the frames.
    game.Run(2);
    game.RunUntilShown("Ad/Finished/Continue");
    game.Press("Ad/Finished/Continue");
    game.Run(0.8);
    return true;
}

/// One reward that the player collects, as the player does.
struct Reward {
    const char* name;
    /// The taps that open its screen from the island.
    std::vector<const char*> way;
    /// Makes it due, on its screen, in a game just begun; or nothing where it is due already.
    void (*prepare)(Driver& game);
    /// Taps what collects it, where it is offered, and gives whether it was.
    bool (*claim)(Driver& game);
};

const Reward REWARDS[] = {
    {"DailyGift", {"Open Quests", "Gift Tab"}, nullptr, [](Driver& game) { return TapIfOffered(game, "Gift/Free"); }},
    {"AdGift",
     {"Open Quests", "Gift Tab"},
     [](Driver& game) { TapIfOffered(game, "Gift/Free"); },
     [](Driver& game) { return WatchAdFor(game, "Gift/Watch"); }},
    {"Mission",
     {"Open Quests"},
     [](Driver&) { Cash().Add(BigNumber(500'000)); },
     [](Driver& game) { return TapIfOffered(game, "Mission/Complete/Claim"); }},
    {"LoginDay", {"Rewards Tab"}, nullptr, [](Driver& game) { return TapIfOffered(game, "Day 1/Foot/Claim"); }},
    {"LoginMilestone", {"Rewards Tab"}, nullptr, [](Driver& game) { return TapIfOffered(game, "Milestone 1/Claim"); }},
    // A spin won by an ad, and spun.
    {"Wheel",
     {"Open Roulette"},
     [](Driver& game) { WatchAdFor(game, "Choices/Watch Ad"); },
     [](Driver& game) {
         if (!TapIfOffered(game, "Choices/Spin"))
             return false;
         // Until the wheel stops, which pays.
         game.Run(5);
         return true;
     }},
    {"FreeBoost", {"Open Boosts"}, nullptr, [](Driver& game) { return WatchAdFor(game, "Free Boost/Use"); }},
    {"FreeTimeWarp",
     {"Open Boosts", "Time Warps Tab"},
     nullptr,
     [](Driver& game) { return WatchAdFor(game, "Free Warp/Use"); }},
    {"DailyOffer", {"Store Tab"}, nullptr, [](Driver& game) { return WatchAdFor(game, "Daily Offer/Claim"); }},
    {"SocialPage",
     {"Store Tab"},
     [](Driver& game) { TapIfOffered(game, "Social Page/Open"); },
     [](Driver& game) { return TapIfOffered(game, "Social Page/Claim"); }},
    {"OfflineEarnings",
     {},
     [](Driver& game) {
         game.Away(2 * 3600);
         game.Run(1);
     },
     [](Driver& game) { return TapIfOffered(game, "Offline Earnings/Window/Content/Choices/Collect"); }},
};

/// What rewards pay into, by name: the balances, and of each boost the ones held and the end of the one running.
using Wealth = std::map<std::string, double>;

Wealth WealthNow() {
    Wealth wealth{{"crystals", Currencies::CrystalsController::Instance().Balance()},
                  {"cash", Cash().Balance().ToDecimal().ToDouble()},
                  {"spins", Save().Levels().FreeSpins}};
    for (const auto& [currency, slots] : Save().Boosts().Boosts())
        for (const Runtime::BoostSlot& slot : slots) {
            wealth[fmt::format("{} boosts x{} held", currency, slot.Id)] = slot.Count;
            wealth[fmt::format("{} boost x{} ends at", currency, slot.Id)] =
                static_cast<double>(slot.State.ExpirationDate().Ticks()) / Engine::TimeSpan::TICKS_PER_SECOND;
        }
    return wealth;
}

/// The cash that the island makes while the test plays, with a boost running, is well below this, and the smallest
/// payment in cash is well above twice this.
constexpr double CASH_DRIFT = 5000;

double Tolerance(const std::string& name) {
    return name == "cash" ? CASH_DRIFT : 1e-3;
}

/// What changed, beyond the tolerance.
Wealth Difference(const Wealth& from, const Wealth& to) {
    Wealth change = to;
    for (const auto& [name, amount] : from)
        change[name] -= amount;
    std::erase_if(change, [](const auto& entry) { return std::abs(entry.second) <= Tolerance(entry.first); });
    return change;
}

/// Whether the change is the payment, or none of it, with every other balance as it was; nothing where it is neither,
/// such as a part of the payment, or more.
std::optional<bool> HoldsPayment(const Wealth& change, const Wealth& payment) {
    Wealth names = payment;
    names.insert(change.begin(), change.end());
    const auto holds = [&](double times) {
        return std::ranges::all_of(names, [&](const auto& entry) {
            const auto amount = [&](const Wealth& wealth) {
                return wealth.contains(entry.first) ? wealth.at(entry.first) : 0.0;
            };
            return std::abs(amount(change) - times * amount(payment)) <= Tolerance(entry.first);
        });
    };
    return holds(1) ? std::optional(true) : holds(0) ? std::optional(false) : std::nullopt;
}

std::string Describe(const Wealth& wealth) {
    std::string text;
    for (const auto& [name, amount] : wealth)
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", amount, name);
    return text.empty() ? "nothing" : text;
}

/// Every entry of the preferences as the running game has it.
std::map<std::string, std::string> PreferencesInMemory() {
    const auto& preferences = Engine::Service<Platform::Preferences>();
    std::map<std::string, std::string> entries;
    for (const std::string& key : preferences.KeysStartingWith(""))
        if (const auto text = preferences.Find(key))
            entries[key] = *text;
    return entries;
}

/// The keys whose text the disk does not have as the game had it.
std::vector<std::string> Unstored(const std::map<std::string, std::string>& remembered,
                                  const std::map<std::string, std::string>& stored) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : remembered)
        if (const auto found = stored.find(key); found == stored.end() || found->second != text)
            keys.push_back(key);
    for (const auto& [key, text] : stored)
        if (!remembered.contains(key))
            keys.push_back(key + " (deleted)");
    return keys;
}

bool NoticeShows(const Driver& game) {
    return std::ranges::any_of(game.Ui(), [](const UiNode& node) { return node.path.ends_with("/Save Notice"); });
}

void PrintTo(const Reward& reward, std::ostream* out) {
    *out << reward.name;
}

enum class Ending { QUIT, KILL, QUIT_WHILE_FULL };
constexpr Ending ENDINGS[] = {Ending::QUIT, Ending::KILL, Ending::QUIT_WHILE_FULL};

const char* NameOf(Ending ending) {
    return ending == Ending::QUIT ? "quit" : ending == Ending::KILL ? "kill" : "quit while the disk is full";
}

/// In the way that SQLite tests its handling of I/O errors: the disk refuses the first write after the tap, then, in a
/// new game each time, the second and those after it, and so on past the next autosave.
class RefusedWrites : public ::testing::TestWithParam<Reward> {
protected:
    RefusedWrites() { DiskStandIn::Install(); }

    /// Collects the reward in a new game while the disk refuses every write to the preferences from the `first` after
    /// the tap, plays past an autosave, and ends the game, with room on the disk again first or not, and starts it
    /// again. Gives how many writes there were from the tap until the room. With no `first`, none is refused.
    int Play(std::optional<int> first, Ending ending) {
        const Reward& reward = GetParam();
        const std::string when = first ? fmt::format("from write {} on, then {}", *first, NameOf(ending)) : "nothing";
        SCOPED_TRACE(fmt::format("{} with the disk refusing {}", reward.name, when));
        const TemporaryFolder folder;
        DriverOptions options;
        options.dataFolder = folder.Path();
        options.pastTutorial = true;
        Driver game(options);
        game.Config("interstitial_interval", "0");
        FinishLoading(game);
        // An island that makes 100 cash a second, so that cash paid stands out from cash made.
        Save().Progress().GetSet(0, true)->SetItemProgress(0, 100);
        Production::ProductionHelpers::UpdateBaseProduction(Cash());
        OpenScreen(game);
        if (reward.prepare)
            reward.prepare(game);
        // The last good save before the tap has the reward due.
        game.Run(AUTOSAVE);
        const Wealth before = WealthNow();

        DiskStandIn::Refuse("preferences.db", first.value_or(1), first ? INT_MAX : 0);
        if (!reward.claim(game)) {
            ADD_FAILURE() << "It is not offered.";
            return 0;
        }
        const Wealth payment = Difference(before, WealthNow());
        EXPECT_FALSE(payment.empty()) << "It paid nothing.";
        // The player has to be told once the store knows that a write failed, and until there is room.
        bool failed = false, told = false;
        const auto lookAtNotice = [&](const char* moment) {
            for (const std::string& error : game.TakeErrors()) {
                failed |= error.find("preferences.db") != std::string::npos;
                EXPECT_THAT(error, ::testing::HasSubstr("preferences.db")) << "An unexpected error line";
            }
            const bool shows = NoticeShows(game);
            told |= shows;
            EXPECT_TRUE(shows || !failed) << "A write failed, and no notice shows " << moment << ".";
            EXPECT_TRUE(!shows || DiskStandIn::Refused() > 0)
                << "With nothing refused, a notice shows " << moment << ".";
        };
        lookAtNotice("right after the tap");
        game.Run(AUTOSAVE);
        lookAtNotice("after an autosave");
        const int writes = DiskStandIn::Writes();
        if (ending != Ending::QUIT_WHILE_FULL) {
            DiskStandIn::GiveRoom();
            game.Run(AUTOSAVE);
            EXPECT_FALSE(NoticeShows(game)) << "The notice stays after an autosave with room on the disk.";
        }

        const std::vector<std::string> unstored = End(game, ending);
        if (ending != Ending::QUIT_WHILE_FULL)
            EXPECT_THAT(unstored, IsEmpty()) << "These entries were not stored, though the disk had room again.";
        else if (!told)
            EXPECT_THAT(unstored, IsEmpty()) << "These entries were not stored, and the player was never told.";
        for (const std::string& error : game.TakeErrors())
            EXPECT_THAT(error, ::testing::HasSubstr("preferences.db")) << "An unexpected error line";

        game.Restart();
        FinishLoading(game);
        const Wealth restarted = WealthNow();
        OpenScreen(game);
        reward.claim(game);
        const bool offeredAgain = !Difference(restarted, WealthNow()).empty();
        const std::optional<bool> paid = HoldsPayment(Difference(before, restarted), payment);
        const bool mayBeLost = ending == Ending::QUIT_WHILE_FULL && told;
        if (!paid)
            ADD_FAILURE() << fmt::format("The next start has {} more, where the reward paid {}.",
                                         Describe(Difference(before, restarted)), Describe(payment));
        else if (*paid && offeredAgain)
            ADD_FAILURE() << "Paid twice: the next start has the reward paid, and offers it again.";
        else if (!*paid && !offeredAgain)
            ADD_FAILURE() << "The next start has the reward neither paid nor on offer.";
        else if (!*paid && !mayBeLost)
            ADD_FAILURE() << "The next start has the reward unpaid, and the player "
                          << (told ? "had room again before the end." : "was never told.");
        for (const std::string& error : game.TakeErrors())
            ADD_FAILURE() << "Unexpected error line: " << error;
        return writes;
    }

private:
    static void FinishLoading(Driver& game) {
        game.Frames(1);
        game.RunUntil([] {
            const auto* menus = UserInterface::MainMenusController::Instance();
            return menus && menus->Current() && menus->Current()->Object().Name() != "Loading";
        });
        game.Run(1);
    }

    /// From the island, unless the reward's screen is what the game opens with.
    void OpenScreen(Driver& game) const {
        if (GetParam().way.empty())
            return;
        UserInterface::MainMenusController::Instance()->ShowBuildMenu();
        game.Run(1);
        for (const char* tap : GetParam().way) {
            game.Press(tap);
            game.Run(0.8);
        }
    }

    /// Ends the game, and gives the entries of the preferences that the disk does not have as the player last had
    /// them.
    static std::vector<std::string> End(Driver& game, Ending ending) {
        std::map<std::string, std::string> remembered;
        if (ending == Ending::KILL) {
            remembered = PreferencesInMemory();
            // Nothing reaches the disk after a kill, while the game's objects are taken down.
            DiskStandIn::Refuse("preferences.db");
            game.Kill();
        } else if (ending == Ending::QUIT) {
            // Quitting saves the game, and then the store writes what is still on its way.
            Engine::Application::Current().Quit();
            remembered = PreferencesInMemory();
            game.Quit();
        } else {
            // What the quit itself cannot store, the player cannot be told of in time.
            remembered = PreferencesInMemory();
            game.Quit();
        }
        DiskStandIn::GiveRoom();
        return Unstored(remembered, StoredEntries(game.DataFolder() / "preferences.db", "preferences"));
    }
};

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

TEST_P(RefusedWrites, ARewardCollectedOnARefusingDiskIsPaidOnceAndNothingIsLostUntold) {
    const int writes = Play(std::nullopt, Ending::QUIT);
    ASSERT_GT(writes, 0) << "Nothing was written from the tap to the autosave.";
    // Every few writes by default, each with the next ending; REFUSED_WRITE_STEP=1 tries every write with every ending.
    const int step = Setting("REFUSED_WRITE_STEP", 6);
    for (int first = 1, round = 0; first <= writes; first += step, ++round)
        for (int ending = 0; ending < std::ssize(ENDINGS); ++ending)
            if (step == 1 || ending == round % std::ssize(ENDINGS))
                Play(first, ENDINGS[ending]);
    fmt::print("{}: {} writes from the tap through the next autosave.\n", GetParam().name, writes);
}

INSTANTIATE_TEST_SUITE_P(Rewards, RefusedWrites, ::testing::ValuesIn(REWARDS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
