#include "driver/PlayTest.h"
#include "play/RewardLedger.h"

#include <functional>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The ledger that random play relies on, fed by plays whose rewards are known.
class Ledger : public PlayTest {
protected:
    /// Plays one step as random play does, and gives what the ledger found wrong in it.
    std::vector<std::string> Play(const std::function<void()>& step) {
        ledger.Look();
        step();
        return ledger.Settle(game, 1);
    }

    void ClaimSocialReward() {
        Press("Store Tab");
        Press("Social Page/Open");
        Press("Social Page/Claim");
    }

    /// A new guest's game begins with the tutorial, which holds the other screens.
    void PastTheTutorial() {
        game.Restart();
        Begin();
    }

    /// In two steps, so that the ledger also looks while the account is signed in and its game is still on its way.
    std::vector<std::string> SignInAsRobin() {
        std::vector<std::string> faults = Play([&] {
            Press("Open Settings");
            Press("Sign In");
            game.Press("Robin");
            game.Frames(1);
        });
        for (std::string& fault : Play([&] { FinishLoading(); }))
            faults.push_back(std::move(fault));
        return faults;
    }

    RewardLedger ledger;
};

TEST_F(Ledger, ANewGameMovedToADeletedAccountEarnsItsOwnOnceOnlyRewards) {
    Begin();
    EXPECT_THAT(SignInAsRobin(), IsEmpty());
    const std::string account = game.User()->id;
    EXPECT_THAT(Play([&] { ClaimSocialReward(); }), IsEmpty());
    EXPECT_EQ(Crystals().Balance(), 25);

    EXPECT_THAT(Play([&] {
                    for (const char* button : {"Open Settings", "Delete", "Really Delete"})
                        Press(button);
                    FinishLoading();
                }),
                IsEmpty());
    ASSERT_TRUE(game.User()->anonymous);
    EXPECT_EQ(Crystals().Balance(), 10);
    EXPECT_THAT(Play([&] { PastTheTutorial(); }), IsEmpty());
    // The deleted account has no game, so it takes over the new guest's, whose reward is still to come.
    EXPECT_THAT(SignInAsRobin(), IsEmpty());
    ASSERT_EQ(game.User()->id, account);
    EXPECT_THAT(Play([&] { ClaimSocialReward(); }), IsEmpty());
    EXPECT_EQ(Crystals().Balance(), 25);

    // Back in the account from another guest, the ledger still sees its game pay again.
    EXPECT_THAT(Play([&] {
                    Press("Open Settings");
                    Press("Sign Out");
                    FinishLoading();
                    PastTheTutorial();
                }),
                IsEmpty());
    EXPECT_THAT(SignInAsRobin(), IsEmpty());
    ASSERT_EQ(game.User()->id, account);
    EXPECT_EQ(Crystals().Balance(), 25);
    EXPECT_THAT(Play([&] {
                    Press("Store Tab");
                    Save().Purchases().FacebookClaimed = false;
                    game.Frames(1);
                    Press("Social Page/Claim");
                }),
                ElementsAre("paid twice: facebook_page_visited"));
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
