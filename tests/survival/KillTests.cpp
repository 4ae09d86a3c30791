#include "engine/base/Clock.h"
#include "liveops/missions/MissionsManager.h"
#include "liveops/seasonpass/SeasonPassManager.h"
#include "liveops/seasonpass/StarsManager.h"
#include "model/economy/CurrencyController.h"
#include "services/auth/AuthenticationManager.h"
#include "support/Processes.h"
#include "support/StoredKeys.h"
#include "survival/Player.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

enum Activity { START, PLAY, PURCHASE, SIGN_IN, GIFT, ACTIVITY_COUNT };

/// A kill can matter only through what has reached the files, so its moment is counted in writes to the databases.
/// Unlike a time, that is the same on every run.
struct Fuse {
    Activity litBy;
    int writes;
    bool tearsTheWrite;
    /// If given, a write that holds this text is the last, however many are left.
    std::string_view fatalText;
    /// Counts whole commits instead of writes: the kill comes as the commit after `writes` of them begins to be
    /// written, so that those before it are kept and it is not.
    bool countsCommits = false;
};

/// Kept in shared memory, where it outlives the process that is killed.
struct Witness {
    int saved = 10;
    int earned = 10;
    bool signedIn = false;
    Activity activity = START;
    Engine::DateTime now = DriverOptions().at;
    /// The balance before a gift was collected, while the next start has to show whether it was.
    std::optional<int> beforeGift;
    /// Whether the fuse reached its end, or the play ended first.
    bool burntOut = false;
};

// A replaced system call takes no context. Only the doomed process sets these.
std::atomic<int> writesLeft = -1;
Fuse burning{};
Witness* burntOut = nullptr;

/// A commit to a journal begins with the header of its last frame, which holds the file's size after it: zero in the
/// other frames. Each frame's header is written on its own, ahead of its page.
bool BeginsACommit(const void* bytes, size_t count, off_t offset) {
    constexpr size_t HEADER_SIZE = 24, JOURNAL_HEADER_SIZE = 32;
    const auto* header = static_cast<const unsigned char*>(bytes);
    return count == HEADER_SIZE && offset >= static_cast<off_t>(JOURNAL_HEADER_SIZE) &&
           (header[4] | header[5] | header[6] | header[7]) != 0;
}

ssize_t WriteOrDie(int file, const void* bytes, size_t count, off_t offset) {
    const std::string_view text(static_cast<const char*>(bytes), count);
    const bool isFatal = !burning.fatalText.empty() && text.find(burning.fatalText) != text.npos;
    const bool counted = !burning.countsCommits || BeginsACommit(bytes, count, offset);
    if ((!counted || writesLeft-- != 0) && !isFatal)
        return pwrite(file, bytes, count, offset);
    std::ignore = pwrite(file, bytes, burning.tearsTheWrite ? count / 2 : 0, offset);
    if (burntOut)
        burntOut->burntOut = true;
    return raise(SIGKILL);
}

void Light(const Fuse& fuse, Witness* witness = nullptr) {
    burning = fuse;
    burntOut = witness;
    writesLeft = fuse.writes;
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    for (const char* call : {"pwrite", "pwrite64"})
        files->xSetSystemCall(files, call, reinterpret_cast<sqlite3_syscall_ptr>(WriteOrDie));
}

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

/// Far more than any play of these tests takes, on a machine under load and with the sanitizers.
constexpr std::chrono::seconds MOST_TIME_TO_PLAY{300};

/// Plays the game in a process of its own, which SIGKILL ends, and starts it again on what is left.
class Kills : public ::testing::Test {
protected:
    Kills() { NewPhone(); }
    ~Kills() override { munmap(witness, sizeof(Witness)); }

    void NewPhone() {
        folder.emplace();
        new (witness) Witness();
    }

    void KillAndStartAgain(const Fuse& fuse) {
        ASSERT_NO_FATAL_FAILURE(InProcessKilled([&] { PlayUntilKilled(fuse); }));

        Player player(Options());
        player.Begin();
        ASSERT_GE(player.Crystals(), witness->saved);
        ASSERT_LE(player.Crystals(), witness->earned);
        ASSERT_FALSE(witness->signedIn && player.game.User()->anonymous);
        // The claim of a gift and its crystals survive together, or neither does: the gift is paid once.
        if (witness->beforeGift)
            ASSERT_EQ(Player::GiftCollected(), player.Crystals() >= *witness->beforeGift + Player::CRYSTALS_PER_GIFT)
                << "with " << player.Crystals() << " crystals, " << *witness->beforeGift << " before the gift";
        witness->beforeGift.reset();
        for (const std::string& error : player.game.TakeErrors())
            FAIL() << "Unexpected error line: " << error;
        witness->saved = witness->earned = player.Crystals();
        witness->now = Engine::Clock::UtcNow();
    }

    DriverOptions Options() const {
        DriverOptions options;
        options.dataFolder = folder->Path();
        options.at = witness->now;
        return options;
    }

    /// Plays `play` after a start in a process of its own, which SIGKILL ends as soon as `play` returns.
    static void PlayAndKill(const DriverOptions& options, const std::function<void(Player&)>& play) {
        InProcessKilled([&] {
            try {
                Player player(options);
                player.Begin();
                play(player);
                raise(SIGKILL);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}\n", error.what());
            }
            _exit(EXIT_FAILURE);
        });
    }

    /// Plays `play` as `PlayAndKill` does, from the data folder as it is now, again and again: `play` lights the fuse
    /// once it is where the kills are to begin, and each run is killed at the next of the commits from there, until one
    /// ends before its commit comes. After each kill, `check` starts the game again on what is left.
    void KillAtEachCommit(const DriverOptions& options,
                          const std::function<void(Player&, const std::function<void()>&)>& play,
                          const std::function<void(int commits)>& check) {
        const TemporaryFolder ready;
        std::filesystem::copy(folder->Path(), ready.Path(), std::filesystem::copy_options::recursive);
        const Witness start = *witness;
        // Each run takes about half a second; KILL_STEP=1 tries every commit.
        const int step = Setting("KILL_STEP", 1);
        for (int commits = 0;; commits += step) {
            ASSERT_LT(commits, 1000) << "The play never ends.";
            std::filesystem::remove_all(folder->Path());
            std::filesystem::copy(ready.Path(), folder->Path(), std::filesystem::copy_options::recursive);
            *witness = start;
            DriverOptions each = options;
            each.dataFolder = folder->Path();
            ASSERT_NO_FATAL_FAILURE(PlayAndKill(
                each, [&](Player& player) { play(player, [&] {
                                                Light({PLAY, commits, false, {}, true}, witness);
                                            }); }))
                << commits << " commits in";
            if (!witness->burntOut) {
                ASSERT_GT(commits, 0) << "The play made no commit that the fuse could find.";
                fmt::print("The play ended within {} commits.\n", commits);
                return;
            }
            ASSERT_NO_FATAL_FAILURE(check(commits));
        }
    }

    Witness* const witness = static_cast<Witness*>(
        mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    std::optional<TemporaryFolder> folder;

private:
    /// Runs `doomed` in a process of its own, which must end by SIGKILL.
    static void InProcessKilled(const std::function<void()>& doomed) {
        ChildProcess process(doomed);
        ASSERT_TRUE(process.EndsWithin(MOST_TIME_TO_PLAY))
            << "It still ran after " << MOST_TIME_TO_PLAY.count() << " s.";
        ASSERT_TRUE(WIFSIGNALED(process.Status()) && WTERMSIG(process.Status()) == SIGKILL)
            << "It ended with status " << process.Status();
    }

    [[noreturn]] void PlayUntilKilled(const Fuse& fuse) const {
        try {
            witness->activity = START;
            if (fuse.litBy == START)
                Light(fuse);
            Player player(Options());
            player.Begin();
            Do(PLAY, player);
            if (fuse.litBy == GIFT) {
                player.WaitForTheNextGift();
                witness->now = Engine::Clock::UtcNow();
            }
            if (fuse.litBy != START)
                Light(fuse);
            Do(fuse.litBy, player);
            for (int autosave = 0; autosave <= fuse.writes; ++autosave)
                Do(PLAY, player);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        _exit(EXIT_FAILURE);
    }

    void Do(Activity activity, Player& player) const {
        if (activity == SIGN_IN && player.game.User()->anonymous) {
            witness->activity = SIGN_IN;
            player.SignIn();
            witness->signedIn = true;
        } else if (activity == GIFT) {
            witness->activity = GIFT;
            witness->beforeGift = player.Crystals();
            witness->earned += Player::CRYSTALS_PER_GIFT;
            player.CollectGift();
        } else if (activity == PURCHASE) {
            witness->activity = PURCHASE;
            witness->earned += Player::CRYSTALS_PER_PURCHASE;
            player.Buy();
        } else {
            witness->activity = PLAY;
            witness->earned += 1;
            player.Earn();
        }
        witness->saved = witness->earned;
        witness->now = Engine::Clock::UtcNow();
    }
};

TEST_F(Kills, AtAnyMomentLoseNothingUpToTheLastAutosave) {
    constexpr int KILLS_PER_PHONE = 4;
    // Past the end of what each activity writes (a round of play 26 times, a purchase 26, a sign-in about 200, a
    // gift 26), so that any moment of it can be the last. A start writes about 210 times; the first half is the one
    // that can go wrong.
    constexpr unsigned MOST_WRITES[ACTIVITY_COUNT] = {115, 30, 30, 215, 32};
    std::mt19937 chance(Setting("KILL_SEED", 1));
    int during[ACTIVITY_COUNT] = {};
    for (int kill = 0, kills = Setting("KILL_COUNT", 8); kill < kills; ++kill) {
        if (kill % KILLS_PER_PHONE == 0)
            NewPhone();
        const auto activity = static_cast<Activity>(chance() % ACTIVITY_COUNT);
        const Fuse fuse{activity, static_cast<int>(chance() % MOST_WRITES[activity]), chance() % 2 == 0};
        ASSERT_NO_FATAL_FAILURE(KillAndStartAgain(fuse))
            << fmt::format("kill {}, {} writes into activity {}", kill, fuse.writes, static_cast<int>(activity));
        ++during[witness->activity];
    }
    fmt::print("Killed {} times while starting, {} playing, {} buying, {} signing in and {} collecting a gift.\n",
               during[START], during[PLAY], during[PURCHASE], during[SIGN_IN], during[GIFT]);
}

TEST_F(Kills, AtTheWriteOfAGiftsClaimKeepNeitherTheClaimNorItsCrystals) {
    ASSERT_NO_FATAL_FAILURE(KillAndStartAgain({GIFT, 200, false, "\"step\": 1"}));
    Player player(Options());
    player.Begin();
    ASSERT_FALSE(Player::GiftCollected());
    EXPECT_EQ(player.Crystals(), witness->saved);
}

/// A claim that pays crystals and stores its record beside the saved game.
struct Claim {
    const char* name;
    /// Before the sign-in, if anything.
    void (*prepare)();
    void (*make)();
    bool (*made)();
};

DailyGift::DailyGiftManager& Gifts() {
    return *Engine::Ref(DailyGift::DailyGiftManager::Instance());
}

Missions::Mission& CashMission() {
    return *Engine::Ref(Missions::MissionsManager::Instance())
                ->CurrentMissions()
                .at(Missions::MissionType::COLLECT_CASH);
}

const Claim CLAIMS[] = {
    {"the day's gift", nullptr, [] { Gifts().CollectFreeGift(Player::CRYSTALS_PER_GIFT); }, Player::GiftCollected},
    {"the gift of an ad", [] { Gifts().CollectFreeGift(Player::CRYSTALS_PER_GIFT); },
     [] { Gifts().CollectAdGift(Player::CRYSTALS_PER_GIFT); }, [] { return Gifts().CurrentStep() == 2; }},
    // As the mission's row does it.
    {"a mission", nullptr,
     [] {
         CashMission().Collect();
         Missions::MissionsManager::Instance()->StartNextMission(Missions::MissionType::COLLECT_CASH);
     },
     [] { return CashMission().Title != "Collect 500K cash"; }},
};

struct ReadyClaim {
    int crystals;
    bool made;
};

/// Plays a game up to the moment of the claim: the day's gift open, cash for the mission, and what `prepare` does.
ReadyClaim ReadyToClaim(const Claim& claim, const DriverOptions& options, Witness& witness) {
    Player player(options);
    player.Begin();
    player.WaitForTheNextGift();
    Currencies::CurrencyController::Instance().Cash().Add(BigNumber(600'000));
    if (claim.prepare)
        claim.prepare();
    witness.now = Engine::Clock::UtcNow();
    return {player.Crystals(), claim.made()};
}

TEST_F(Kills, AClaimWhileASignInHoldsTheSavesIsKeptWithItsCrystalsOrNotAtAll) {
    for (const Claim& claim : CLAIMS) {
        NewPhone();
        const auto [before, made] = ReadyToClaim(claim, Options(), *witness);
        ASSERT_FALSE(made) << claim.name;
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(Options(), [&](Player& player) {
            // The saves wait for as long as the account picker waits for the player.
            UserInterface::MainMenusController::Instance()->SignInAsync(Authentication::SignInOption::Default).Forget();
            player.game.Run(1);
            claim.make();
            // Whatever the claim stores has reached the file.
            player.game.Run(1);
        })) << claim.name;

        Player player(Options());
        player.Begin();
        EXPECT_EQ(claim.made(), player.Crystals() > before)
            << claim.name << ", with " << player.Crystals() << " crystals, " << before << " before";
    }
}

SeasonPass::SeasonPassManager& Pass() {
    return *Engine::Ref(SeasonPass::SeasonPassManager::Instance());
}

/// It pays nothing itself, and keeps the season's record and the stars in texts of their own.
const Claim SEASON_PRIZE = {"a prize of the season", [] { SeasonPass::StarsManager::Instance()->SetStars(3); },
                            [] {
                                if (!Pass().Current() || !Pass().ClaimPrize(Pass().Current()->Prizes[0]))
                                    throw std::runtime_error("The season's first prize cannot be claimed.");
                            },
                            [] {
                                return Pass().Current() && Pass().Current()->Prizes[0]->Claimed &&
                                       SeasonPass::StarsManager::Instance()->Stars() == 3;
                            }};

/// Each group of changes a commit of its own, so that a kill can come between any two.
DriverOptions CommitByCommit(DriverOptions options) {
    options.preferenceWrites = Platform::LocalPreferences::Writes::EachGroupAtOnce;
    return options;
}

TEST_F(Kills, AGuestsClaimIsKeptWithItsRewardByAKillAtAnyCommitOfTheSignInThatGivesTheGameToAnAccount) {
    std::vector<Claim> claims(std::begin(CLAIMS), std::end(CLAIMS));
    claims.push_back(SEASON_PRIZE);
    for (const Claim& claim : claims) {
        NewPhone();
        ReadyToClaim(claim, Options(), *witness);
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(Options(), [&](Player& player) {
            claim.make();
            player.Earn();
            witness->saved = player.Crystals();
            witness->now = Engine::Clock::UtcNow();
        })) << claim.name;
        KillAtEachCommit(
            CommitByCommit(Options()),
            [&](Player& player, const std::function<void()>& light) {
                light();
                // The account has no game, and takes the guest's.
                UserInterface::MainMenusController::Instance()
                    ->SignInAsync(Authentication::SignInOption::Default)
                    .Forget();
                player.game.Press("Robin");
                player.game.RunUntil([] { return !Authentication::AuthenticationManager::Instance().Busy(); });
                // The features take up the account's texts in the frames after.
                player.game.Run(1);
            },
            [&](int commits) {
                Player player(Options());
                player.Begin();
                EXPECT_EQ(player.Crystals(), witness->saved) << claim.name << ", " << commits << " commits in";
                EXPECT_TRUE(claim.made()) << claim.name << " can be claimed again, " << commits << " commits in";
            });
    }
}

TEST_F(Kills, AClaimOfADeletedAccountIsKeptWithItsRewardByAKillAtAnyCommitOfTheGuestWhoTakesOverItsGame) {
    {
        Player player(Options());
        player.Begin();
        player.WaitForTheNextGift();
        player.SignIn();
        player.CollectGift();
        witness->saved = player.Crystals();
        witness->now = Engine::Clock::UtcNow();
    }
    // As in a window: the guest's save can reach the disk before the next frame.
    DriverOptions besideTheFrames = CommitByCommit(Options());
    besideTheFrames.lockstepWorkers = false;
    KillAtEachCommit(
        besideTheFrames,
        [&](Player& player, const std::function<void()>& light) {
            // No guest can be signed in after the deletion, and the game plays on without an owner.
            player.game.Fail("auth");
            for (const char* button : {"Open Settings", "Delete"}) {
                player.game.Press(button);
                player.game.Run(0.5);
            }
            player.game.Press("Really Delete");
            player.game.RunUntil([] { return !Authentication::AuthenticationManager::Instance().Busy(); });
            if (Runtime::RuntimeData::Instance().CurrentSaveHasOwner())
                throw std::runtime_error("A guest was signed in at once.");
            light();
            player.game.Fail("auth", false);
            player.game.RunUntil([] { return Runtime::RuntimeData::Instance().CurrentSaveHasOwner(); });
            // Until the guest's save is on the disk, and the features have taken up the guest's texts.
            const std::string guest = Runtime::RuntimeData::Instance().Owner();
            const auto stored = [&] {
                const auto keys = KeysNaming(folder->Path() / "preferences.db", "preferences", guest);
                return std::ranges::find(keys, "db_users/" + guest + "/save") != keys.end();
            };
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!stored()) {
                if (std::chrono::steady_clock::now() > deadline)
                    throw std::runtime_error("The guest's save never reached the disk.");
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            player.game.Frames(3);
        },
        [&](int commits) {
            Player player(Options());
            player.Begin();
            ASSERT_TRUE(player.game.User() && player.game.User()->anonymous) << commits << " commits in";
            // Before the guest's save was stored, the game of the deleted account is gone, and a new one begins.
            EXPECT_EQ(Player::GiftCollected(), player.Crystals() == witness->saved)
                << "with " << player.Crystals() << " crystals, " << commits << " commits in";
        });
}

TEST_F(Kills, TheCopyThatAnUnfinishedSignInLeftInTheAccountDoesNotReplaceLaterPlay) {
    ASSERT_NO_FATAL_FAILURE(KillAndStartAgain({SIGN_IN, 200, false, "local_accounts_userplayer-"}));
    Player player(Options());
    player.Begin();
    ASSERT_TRUE(player.game.User()->anonymous);
    player.Earn();
    player.SignIn();
    EXPECT_EQ(player.Crystals(), witness->saved + 1);
}

TEST_F(Kills, ADeletionCutShortAtAnyWriteIsFinishedAtTheNextStartOrWasNeverBegun) {
    std::string account;
    int crystals = 0;
    {
        Player player(Options());
        player.Begin();
        player.SignIn();
        player.Earn();
        account = player.game.User()->id;
        crystals = player.Crystals();
        witness->now = Engine::Clock::UtcNow();
    }
    const std::string cached = "db_users/" + account + "/";
    ASSERT_THAT(KeysNaming(folder->Path() / "preferences.db", "preferences", account),
                ::testing::IsSupersetOf(
                    {cached + "save", cached + "offer_history", "daily_gift/" + account, "season_pass/" + account}));
    const TemporaryFolder signedIn;
    std::filesystem::copy(folder->Path(), signedIn.Path(), std::filesystem::copy_options::recursive);

    // Each kill takes half a second, and the deletion writes some 80 times.
    const int step = Setting("KILL_STEP", 4);
    for (int writes = 0;; writes += step) {
        ASSERT_LT(writes, 400) << "The deletion never ends.";
        folder.emplace();
        std::filesystem::copy(signedIn.Path(), folder->Path(), std::filesystem::copy_options::recursive);
        ChildProcess process([&] {
            Player player(Options());
            player.Begin();
            for (const char* button : {"Open Settings", "Delete"}) {
                player.game.Press(button);
                player.game.Run(0.5);
            }
            Light({PLAY, writes, writes / step % 2 == 1});
            player.game.Press("Really Delete");
            player.game.RunUntil([] { return !Authentication::AuthenticationManager::Instance().Busy(); });
            _exit(player.game.User() && player.game.User()->id != account ? EXIT_SUCCESS : EXIT_FAILURE);
        });
        ASSERT_TRUE(process.EndsWithin(MOST_TIME_TO_PLAY)) << writes << " writes in";
        const int status = process.Status();
        // The whole deletion has run without the fuse's reaching its end.
        if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) {
            fmt::print("The deletion ended within {} writes.\n", writes);
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "It ended with status " << status;

        DriverOptions later = Options();
        later.at += Engine::TimeSpan::FromSeconds(60);
        Player player(later);
        player.Begin();
        player.game.Run(6);
        for (const std::string& error : player.game.TakeErrors())
            ADD_FAILURE() << "Unexpected error line " << writes << " writes in: " << error;
        ASSERT_TRUE(player.game.User()) << writes << " writes in";
        if (player.game.User()->id == account) {
            EXPECT_EQ(player.Crystals(), crystals) << "The deletion was never begun, " << writes << " writes in.";
            continue;
        }
        EXPECT_THAT(KeysNaming(folder->Path() / "preferences.db", "preferences", account), ::testing::IsEmpty())
            << writes << " writes in";
        EXPECT_THAT(KeysNaming(folder->Path() / "cloud.db", "nodes", account), ::testing::IsEmpty())
            << writes << " writes in";
    }
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
