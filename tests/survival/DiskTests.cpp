#include "engine/base/Errors.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "survival/Player.h"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using namespace ::testing;
namespace fs = std::filesystem;

/// While it lasts, this process can write to no file. That may include the test's own output, so check afterwards.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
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

    TemporaryFolder folder;
    DriverOptions options;
    std::optional<Player> player;
};

TEST_F(BadDisk, AStartOnAFullDiskSaysSoAndLeavesTheSave) {
    EXPECT_THAT(ErrorOfAStartWith<FullDisk>(), AllOf(HasSubstr(folder.Path()), HasSubstr("disk")));
    EXPECT_EQ(Start().Crystals(), 11);
}

TEST_F(BadDisk, AStartOnAReadOnlyFolderSaysSoAndLeavesTheSave) {
    EXPECT_THAT(ErrorOfAStartWith<ReadOnlyFolder>(folder.Path()),
                AllOf(HasSubstr(folder.Path()), HasSubstr("Permission denied")));
    EXPECT_EQ(Start().Crystals(), 11);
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

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
