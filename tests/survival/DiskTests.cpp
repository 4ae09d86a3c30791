#include "engine/base/Errors.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "platform/Preferences.h"
#include "support/DiskStandIn.h"
#include "support/StoredKeys.h"
#include "survival/Player.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using namespace ::testing;
namespace fs = std::filesystem;

/// While it lasts, this process can write to no file past `room` bytes. That may include the test's own output, so
/// check afterwards.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit limit{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lasts, a folder and its files can only be read. Root is above permissions, so it becomes nobody.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path path) : folder(std::move(path)) {
        Permit(static_cast<fs::perms>(0555));
        EXPECT_EQ(seteuid(user == 0 ? NOBODY : user), 0);
    }
    ~ReadOnlyFolder() {
        EXPECT_EQ(seteuid(user), 0);
        // A change of user makes the process untraceable, and the leak checker needs to trace it.
        prctl(PR_SET_DUMPABLE, 1);
        Permit(fs::perms::owner_all);
    }

private:
    static constexpr uid_t NOBODY = 65534;

    void Permit(fs::perms permissions) const {
        fs::permissions(folder, permissions);
        for (const auto& entry : fs::directory_iterator(folder))
            fs::permissions(entry, permissions);
    }

    const fs::path folder;
    const uid_t user = geteuid();
};

/// Each test begins with a saved game of 11 crystals.
class BadDisk : public Test {
protected:
    BadDisk() {
        options.dataFolder = folder.Path();
        Start().Earn();
    }

    Player& Start() {
        player.reset();
        player.emplace(options).Begin();
        return *player;
    }

    /// What the player has of the notice that the game cannot be saved.
    struct Notice {
        int copies = 0;
        Engine::Rect rect;
        /// On the screen, with no text that overflows.
        bool whole = true;
        std::vector<std::string> coveredControls;
    };

    static constexpr Engine::Rect SCREEN{{0, 0}, {540, 960}};

    Notice LookAtNotice() const {
        Notice notice;
        const std::vector<UiNode> nodes = player->game.Ui();
        const auto isNotice = [](const UiNode& node) { return node.path.ends_with("/Save Notice"); };
        notice.copies = static_cast<int>(std::ranges::count_if(nodes, isNotice));
        const auto found = std::ranges::find_if(nodes, isNotice);
        if (found == nodes.end())
            return notice;
        notice.rect = found->rect;
        for (const UiNode& node : nodes) {
            if (node.path.starts_with(found->path)) {
                const auto* label = node.object->Get<Engine::Label>();
                notice.whole &= SCREEN.Contains(node.rect.min) && SCREEN.Contains(node.rect.max);
                notice.whole &= !(label && label->Overflows());
            } else if (node.interactable && node.rect.Overlaps(found->rect)) {
                notice.coveredControls.push_back(node.path);
            }
        }
        return notice;
    }

    /// The name of what a tap at this point, from the top left, reaches.
    static std::string TappedAt(Engine::Vec2 point) {
        // The canvas counts from the bottom.
        const Engine::SceneObject* hit = Engine::Canvas::HitTest({point.x, SCREEN.max.y - point.y});
        return hit ? hit->Name() : "";
    }

    template <class Trouble>
    std::string ErrorOfAStartWith(const auto&... arguments) try {
        player.reset();
        const Trouble trouble(arguments...);
        Start();
        return "";
    } catch (const Engine::Error& error) {
        return error.what();
    }

    std::string SaveNode() const { return "users/" + player->game.User()->id + "/save"; }

    TemporaryFolder folder;
    DriverOptions options;
    std::optional<Player> player;
};

constexpr const char* TRY_AGAIN = "Failure/Window/Try Again";

TEST_F(BadDisk, AStartOnAFullDiskSaysSoAndLeavesTheSave) {
    EXPECT_THAT(ErrorOfAStartWith<FullDisk>(), AllOf(HasSubstr(folder.Path()), HasSubstr("disk")));
    EXPECT_EQ(Start().Crystals(), 11);
}

TEST_F(BadDisk, AStartOnAReadOnlyFolderSaysSoAndLeavesTheSave) {
    EXPECT_THAT(ErrorOfAStartWith<ReadOnlyFolder>(folder.Path()),
                AllOf(HasSubstr(folder.Path()), HasSubstr("Permission denied")));
    EXPECT_EQ(Start().Crystals(), 11);
}

TEST_F(BadDisk, AStartThatCannotKeepTheDownloadedSaveSaysSoAndGoesOnOnceThereIsRoom) {
    const std::string node = SaveNode();
    // Each ends the game that the fixture began.
    const auto setFlag = [&] {
        player->game.Set("users/" + player->game.User()->id + "/invalid", "true");
        player.reset();
    };
    const auto removePreferences = [&] {
        player.reset();
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(folder.Path() / (std::string("preferences.db") + suffix));
    };
    const std::pair<const char*, std::function<void()>> cases[] = {{"the flag set", setFlag},
                                                                   {"the preferences gone", removePreferences}};
    for (const auto& [what, prepare] : cases) {
        prepare();
        player.emplace(options);
        {
            // The files are open; small commits still fit beside them, and the downloaded save does not.
            const FullDisk full(16 * 1024);
            player->game.RunUntilShown(TRY_AGAIN);
            // Nothing is saved meanwhile, neither here nor in the cloud.
            player->game.Run(20);
        }
        EXPECT_EQ(player->game.Text("Failure/Window/What"), "Your saved game could not be kept.") << what;
        EXPECT_THAT(player->game.Text("Failure/Window/Reason"),
                    AllOf(HasSubstr(node), HasSubstr(folder.Path() / "preferences.db"), HasSubstr("disk may be full")))
            << what;
        EXPECT_THAT(player->game.TakeErrors(), Contains(HasSubstr("disk may be full"))) << what;
        EXPECT_EQ(player->game.Get(node)["currencies"]["crystals"], 11) << what;

        player->game.Press(TRY_AGAIN);
        player->Begin();
        EXPECT_EQ(player->Crystals(), 11) << what;
        EXPECT_THAT(player->game.TakeErrors(), IsEmpty()) << what;
        EXPECT_EQ(Start().Crystals(), 11) << what;
    }
}

TEST_F(BadDisk, ADiskThatFillsUpDuringPlayIsReportedAndLeavesTheLastGoodSave) {
    {
        const FullDisk full;
        player->Earn();
        player->game.Quit();
    }
    EXPECT_THAT(player->game.TakeErrors(), Contains(AllOf(HasSubstr(folder.Path()), HasSubstr("disk may be full"))));
    EXPECT_EQ(Start().Crystals(), 11);
    EXPECT_THAT(player->game.TakeErrors(), IsEmpty());
}

TEST_F(BadDisk, ThePlayerSeesOneNoticeWhileSavesFailAndItLeavesAfterOneIsKept) {
    EXPECT_EQ(LookAtNotice().copies, 0);
    Notice whileFull;
    std::string tappedWhileFull;
    {
        const FullDisk full;
        player->Earn();
        player->Earn();
        whileFull = LookAtNotice();
        tappedWhileFull = TappedAt(whileFull.rect.Center());
    }
    EXPECT_THAT(player->game.TakeErrors(), Contains(HasSubstr("disk may be full")));
    EXPECT_EQ(whileFull.copies, 1);
    EXPECT_TRUE(whileFull.whole);
    EXPECT_THAT(whileFull.coveredControls, IsEmpty());
    // A tap on it presses nothing that it hides.
    EXPECT_EQ(tappedWhileFull, "Save Notice");

    player->Earn();
    player->game.Run(1);
    EXPECT_EQ(LookAtNotice().copies, 0);
    EXPECT_NE(TappedAt(whileFull.rect.Center()), "Save Notice");
    player->game.Kill();
    EXPECT_EQ(Start().Crystals(), 14);
}

TEST_F(BadDisk, SavingGoesOnOnceThereIsRoomAgain) {
    {
        const FullDisk full;
        player->Earn();
    }
    player->Earn();
    player->game.Kill();
    EXPECT_EQ(Start().Crystals(), 13);
}

TEST_F(BadDisk, ADeletionThatCannotBeNotedSaysSoAndKeepsTheGame) {
    const std::string user = player->game.User()->id;
    {
        const FullDisk full;
        for (const char* button : {"Open Settings", "Delete", "Really Delete"}) {
            player->game.Press(button);
            player->game.Run(1);
        }
    }
    EXPECT_THAT(player->game.TakeErrors(), AllOf(Contains(HasSubstr("The deletion could not be noted.")),
                                                 Contains("The saved game could not be deleted.")));
    player->game.Kill();
    EXPECT_EQ(Start().Crystals(), 11);
    EXPECT_EQ(player->game.User()->id, user);
}

TEST_F(BadDisk, ADeletionThatTheRefusingDiskCouldNotUndoDoesNotHappenLater) {
    DiskStandIn::Install();
    Start().SignIn();
    player->Earn();
    const std::string account = player->game.User()->id;
    const int crystals = player->Crystals();
    const TemporaryFolder signedIn;
    player.reset();
    fs::copy(folder.Path(), signedIn.Path(), fs::copy_options::recursive);

    // The note and its removal take some 26 writes each. Every one of them with REFUSAL_STEP=1.
    const char* setting = std::getenv("REFUSAL_STEP");
    const int step = setting ? std::stoi(setting) : 3;
    // Whether room comes back before the quit, or only after it.
    for (const bool roomBeforeQuit : {true, false}) {
        // From a write of the deletion's note, which is then refused, to past its removal.
        for (int first = 1; first <= 60; first += step) {
            const std::string when =
                fmt::format("refused from write {}, room {} the quit", first, roomBeforeQuit ? "before" : "after");
            fs::remove_all(folder.Path());
            fs::copy(signedIn.Path(), folder.Path(), fs::copy_options::recursive);
            Start();
            player->game.Fail("cloud");
            for (const char* button : {"Open Settings", "Delete"}) {
                player->game.Press(button);
                player->game.Run(0.5);
            }
            DiskStandIn::Refuse("preferences.db", first);
            player->game.Press("Really Delete");
            player->game.Run(1);
            EXPECT_EQ(player->game.Text("Account Failure/Window/Text"), "The saved game could not be deleted.") << when;
            player->game.TakeErrors();
            player->game.Press("Account Failure/Window/OK");
            player->game.Press("Settings/Window/Close");
            player->game.Fail("cloud", false);
            if (roomBeforeQuit) {
                DiskStandIn::GiveRoom();
                player->Earn();
            } else {
                player->game.Run(5.2);
            }
            player->game.Quit();
            DiskStandIn::GiveRoom();
            player->game.TakeErrors();

            Start();
            EXPECT_EQ(player->game.User()->id, account) << when;
            EXPECT_EQ(player->Crystals(), crystals + (roomBeforeQuit ? 1 : 0)) << when;
            EXPECT_THAT(player->game.TakeErrors(), IsEmpty()) << when;
            player.reset();
        }
    }
}

TEST(SlowDisk, TheMainThreadLeavesEverySyncOfPlayToTheWorkers) {
    DiskStandIn::Install();
    // As on a busy hard disk.
    DiskStandIn::SetDelay(std::chrono::milliseconds(20));
    TemporaryFolder folder;
    DriverOptions options;
    options.dataFolder = folder.Path();
    // As in a window: workers run beside the frames.
    options.lockstepWorkers = false;
    Driver game(options);
    game.RunUntilShown("Items/Campfire");
    DiskStandIn::Watch(std::this_thread::get_id());
    for (int autosave = 1; autosave <= 4; ++autosave) {
        Currencies::CrystalsController::Instance().SetCrystals(70 + autosave);
        game.Run(5.2);
    }
    const auto stored = Engine::Service<Platform::Preferences>().Stored();
    game.RunUntil([&] { return stored.IsDone(); });
    const DiskStandIn::Counts syncs = DiskStandIn::Taken();
    EXPECT_EQ(syncs.watched, 0);
    EXPECT_GT(syncs.others, 0);

    game.Restart();
    game.RunUntilShown("Items/Campfire");
    EXPECT_EQ(Currencies::CrystalsController::Instance().Balance(), 74);
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

/// A game played as in a window, whose workers write beside the frames, on a disk that can be made slow.
class SlowDiskAndWorkers : public Test {
protected:
    SlowDiskAndWorkers() {
        DiskStandIn::Install();
        DriverOptions options;
        options.dataFolder = folder.Path();
        options.lockstepWorkers = false;
        player.emplace(options);
        player->Begin();
    }
    ~SlowDiskAndWorkers() override { DiskStandIn::SetDelay({}); }

    Driver& Game() { return player->game; }
    static Platform::Preferences& Preferences() { return Engine::Service<Platform::Preferences>(); }
    /// As on a busy hard disk.
    static void SlowDown(bool slow = true) { DiskStandIn::SetDelay(std::chrono::milliseconds(slow ? 20 : 0)); }
    void AwaitStored() {
        const auto stored = Preferences().Stored();
        Game().RunUntil([&] { return stored.IsDone(); });
        stored.Result();
    }
    std::map<std::string, std::string> InFile() const {
        return StoredEntries(folder.Path() / "preferences.db", "preferences");
    }

    TemporaryFolder folder;
    std::optional<Player> player;
};

/// The crystals of the save that the file holds for this device.
int CrystalsIn(const std::string& cached) {
    const auto save = nlohmann::json::parse(nlohmann::json::parse(cached).at("json").get<std::string>());
    return save.at("currencies").at("crystals").get<int>();
}

TEST_F(SlowDiskAndWorkers, AGiftReachesTheFileInTheCommitOfTheSaveThatPaysIt) {
    constexpr int GIFTS = 6;
    const std::string user = Game().User()->id;
    const std::string save = "db_users/" + user + "/save", gift = "daily_gift/" + user;
    int halves = 0;
    for (int day = 0; day < GIFTS; ++day) {
        player->WaitForTheNextGift();
        AwaitStored();
        const std::string unclaimed = InFile().at(gift);
        // On an idle disk a worker can take the save before the claim follows it, if they are not one change.
        ASSERT_TRUE(DailyGift::DailyGiftManager::Instance()->CollectFreeGift(Player::CRYSTALS_PER_GIFT));
        const int paid = player->Crystals();
        // Then the claim's own commit would take long enough to be seen.
        SlowDown();
        // What a kill would keep at each moment, until all of it is stored: never the crystals without the claim.
        const auto stored = Preferences().Stored();
        Game().RunUntil([&] {
            const auto entries = InFile();
            halves += entries.at(gift) == unclaimed && CrystalsIn(entries.at(save)) == paid;
            return stored.IsDone();
        });
        SlowDown(false);
        ASSERT_NE(InFile().at(gift), unclaimed);
    }
    EXPECT_EQ(halves, 0);
}

TEST_F(SlowDiskAndWorkers, StoredWaitsForTheWriteThatTakesTheLastChange) {
    const auto inFile = [this](const std::string& key) {
        const auto entries = InFile();
        const auto found = entries.find(key);
        return found == entries.end() ? std::string("(none)") : found->second;
    };
    for (int round = 0; round < 4; ++round) {
        SlowDown(false);
        AwaitStored();
        // On an idle disk a worker takes the first change at once; the disk then makes it wait, and the last change
        // comes while that write is under way.
        Preferences().SetString("first", fmt::format("first {}", round));
        SlowDown();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::string last = fmt::format("last {}", round);
        Preferences().SetString("last", last);
        AwaitStored();
        EXPECT_EQ(inFile("last"), last) << round;
    }
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
