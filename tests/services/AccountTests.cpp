/*
 * Plays through signing in, signing out and deleting an account, with the cloud, the sign-in
 * service or the game itself failing on the way. Phones are data folders that share one cloud
 * file, so a second phone can be played between two runs of the first. The tests mark a saved game
 * by its crystals, drive the windows as a player would, and then look at the balance, the cloud's
 * nodes and this phone's preferences. A failure that is switched on stays until the test switches
 * it off, and expected errors are taken from the log where they arise.
 */
#include "driver/PlayTest.h"
#include "engine/base/Clock.h"
#include "liveops/UserSaveText.h"
#include "liveops/dailygift/DailyGiftManager.h"
#include "platform/Accounts.h"
#include "platform/Preferences.h"
#include "platform/RealtimeDatabase.h"
#include "services/auth/AuthenticationManager.h"
#include "services/auth/Authenticator.h"
#include "services/auth/FirebaseHelpers.h"
#include "services/auth/NoncenseGenerator.h"
#include "support/StoredKeys.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using Authentication::AuthenticationManager;
using Authentication::SignInOption;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr const char* TRY_AGAIN = "Failure/Window/Try Again";

// Gives every phone a data folder of its own beside the one cloud file, so that phones share what
// is in the cloud and nothing else.
struct SharedCloud {
    TemporaryFolder folder;

    DriverOptions Phone(const std::string& name) const {
        DriverOptions options;
        options.dataFolder = folder.Path() / name;
        options.cloudFile = folder.Path() / "cloud.db";
        return options;
    }
};

/// The crystal balance tells one saved game from another.
class Accounts : protected SharedCloud, public PlayTest {
protected:
    // SharedCloud is the first base, so its folder exists by the time Phone reads it here, and it
    // is removed after the game has gone.
    Accounts() : PlayTest(Phone("first")) {}

    void BeginWith(int crystals) {
        Begin();
        Crystals().SetCrystals(crystals);
    }

    void OpenPicker() {
        Press("Open Settings");
        Press("Sign In");
    }

    // For sign-ins that are expected to succeed. Tests that break one press the account
    // themselves, as they have to act between that tap and the end of loading.
    void SignIn() {
        OpenPicker();
        game.Press("Robin");
        Begin();
    }

    void SignOut() {
        Press("Open Settings");
        Press("Sign Out");
        Begin();
    }

    /// What the settings window says of an account change that failed. The window is closed afterwards.
    std::string TakeFailure() {
        // A failed change must lead back to the settings, so a player who ends up elsewhere fails
        // the test here. Both windows are closed in turn, and the caller can go on pressing
        // buttons of the main screen.
        EXPECT_EQ(Screen(), "Settings");
        const std::string said = game.Text("Account Failure/Window/Text");
        Press("Account Failure/Window/OK");
        EXPECT_FALSE(game.IsShown("Account Failure"));
        Press("Settings/Window/Close");
        return said;
    }

    // Follows whoever is signed in at the time of the call, and needs a user. A test that wants
    // the path of an earlier user has to keep it before the account changes.
    std::string SavePath() const { return "users/" + game.User()->id + "/save"; }

    /// The keys of this phone's preferences that name the user.
    std::vector<std::string> KeysOf(const std::string& user) const {
        // Reads the preferences from their file in the data folder, which also works after the
        // game was killed.
        return KeysNaming(game.DataFolder() / "preferences.db", "preferences", user);
    }

    // Waits for the loading to end but does not check the outcome, so that it serves for deletions
    // that fail too.
    void DeleteAccount() {
        for (const char* button : {"Open Settings", "Delete", "Really Delete"})
            Press(button);
        FinishLoading();
    }

    /// Signs in to the same account on another phone, and leaves it with this many crystals. The phones' clocks agree,
    /// so this one goes on after the other has stopped.
    void PlayElsewhere(int crystals) {
        // The second phone starts at this phone's present time. If it stops 30 seconds later, this
        // one restarts 30 seconds on, and whatever it saves then is newer than the other's save.
        // Without that, the choice between two saves would rest on clocks that disagree.
        DriverOptions phone = Phone("second");
        phone.at = Engine::Clock::UtcNow();
        // This game has to end first, because Crystals and Menus below act on the game that is
        // running, which is then the other one.
        game.Quit();
        Engine::DateTime stopped;
        {
            Driver other(phone);
            other.RunUntilShown("Items/Campfire");
            const auto signIn = Menus().SignInAsync(SignInOption::Default);
            other.Press("Robin");
            other.Await(signIn);
            Crystals().SetCrystals(crystals);
            // Read while the other game still runs, and kept outside the block for the restart
            // below.
            stopped = Engine::Clock::UtcNow();
            other.Quit();
        }
        game.Restart((stopped - phone.at).TotalSeconds());
        Begin();
    }

    /// Plays on while the cloud is down, so that only this phone has the game, and signs out.
    void PlayOfflineAndSignOut(int crystals) {
        // The cloud stays down until the sign-out is over, so the new balance cannot reach it. The
        // error expected at the end proves that a write was tried and failed; without it, a later
        // sign-in might find the balance in the cloud and the test would show nothing.
        game.Fail("cloud");
        Crystals().SetCrystals(crystals);
        game.Run(6);
        SignOut();
        game.Fail("cloud", false);
        EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("[DATABASE] Set Error")));
    }
};

TEST_F(Accounts, AnAccountWithoutASaveTakesOverTheGuestsGameAndIsRemembered) {
    BeginWith(111);
    // Kept now, since SavePath names the account after the sign-in. The guest's node must then be
    // empty: the game is moved to the account, not left in both places.
    const std::string guestSave = SavePath();
    SignIn();
    EXPECT_TRUE(game.Get(guestSave).is_null());
    EXPECT_EQ(game.Get(SavePath())["currencies"]["crystals"], 111);

    game.Restart();
    Begin();
    EXPECT_FALSE(game.User()->anonymous);
    EXPECT_EQ(Crystals().Balance(), 111);
}

TEST_F(Accounts, SigningInAgainKeepsTheGameOfWhicheverPhonePlayedLast) {
    BeginWith(111);
    SignIn();
    const std::string accountSave = SavePath();
    SignOut();
    EXPECT_TRUE(game.User()->anonymous);
    // Signing out starts a new guest with the 10 crystals of a fresh game, so a later balance of
    // 222 can only come from the account.
    EXPECT_EQ(Crystals().Balance(), 10);

    PlayElsewhere(222);
    SignIn();
    EXPECT_EQ(Crystals().Balance(), 222);

    // This phone alone has the 150 and played after the 222 was saved, so its copy wins and is
    // also written to the cloud.
    PlayOfflineAndSignOut(150);
    SignIn();
    EXPECT_EQ(Crystals().Balance(), 150);
    EXPECT_EQ(game.Get(accountSave)["currencies"]["crystals"], 150);

    // Now the order is reversed. The 160 is still unsent on this phone, but the other phone plays
    // later, so 333 must win here and must not be overwritten in the cloud.
    PlayOfflineAndSignOut(160);
    PlayElsewhere(333);
    SignIn();
    EXPECT_EQ(Crystals().Balance(), 333);
    EXPECT_EQ(game.Get(accountSave)["currencies"]["crystals"], 333);
}

TEST_F(Accounts, ASignInThatFailsAnywhereLeavesTheGuestAndBothGamesAlone) {
    BeginWith(111);
    // Gives the account a save of its own with 222, while this phone goes on as a guest with 111.
    // The two balances show which game is loaded after each attempt.
    PlayElsewhere(222);
    const std::string guest = game.User()->id;
    // The empty entry stands for a player who cancels the picker. It must leave no message, while
    // the two failures each log an error and show one.
    for (const std::string failing : {"", "auth", "cloud"}) {
        OpenPicker();
        if (!failing.empty())
            game.Fail(failing);
        game.Press(failing.empty() ? "Service Dialog/Window/Cancel" : "Robin");
        FinishLoading();
        game.Away(1);
        if (!failing.empty()) {
            game.Fail(failing, false);
            EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("Sign in failed.")));
        }
        game.Run(6);
        if (!failing.empty())
            EXPECT_EQ(TakeFailure(), "The sign-in failed, and nothing has changed.") << failing;
        EXPECT_EQ(Screen(), "Build Menu") << failing;
        EXPECT_EQ(game.User()->id, guest) << failing;
        EXPECT_EQ(Crystals().Balance(), 111) << failing;
    }
    // With nothing failing, the same sign-in works and brings 222, so the attempts before it have
    // not harmed the account's save.
    SignIn();
    EXPECT_EQ(Crystals().Balance(), 222);
}

/// Every entry of this phone's preferences that names an account, with its text.
std::map<std::string, std::string> AccountEntries() {
    // The texts are returned along with the keys, so that comparing two of these maps also shows
    // an entry that was rewritten.
    const auto& preferences = Engine::Service<Platform::Preferences>();
    std::map<std::string, std::string> entries;
    for (const std::string& key : preferences.KeysStartingWith(""))
        // The note of a guest's copy stays, since the cloud may hold the copy.
        if (key.find("player-") != std::string::npos && !key.starts_with("guest_copied_"))
            entries.emplace(key, preferences.GetString(key));
    return entries;
}

TEST_F(Accounts, ASignInThatFailsAtAnyFrameLeavesTheAccountsEntriesOnThisPhoneAsTheyWere) {
    BeginWith(111);
    // First with nothing of the account here, then with its game and texts.
    for (const char* account : {"new", "played here"}) {
        const std::string guest = game.User()->id;
        // Changes the guest's daily gift before the entries are noted, so the guest has a state of
        // its own when the sign-in begins.
        ASSERT_TRUE(DailyGift::DailyGiftManager::Instance()->CollectFreeGift(7)) << account;
        game.Run(6);
        const auto before = AccountEntries();
        // Cuts off the cloud one frame later on each attempt, so the failure falls on the
        // sign-in's steps one after another. The loop ends when a sign-in gets through before the
        // cut; 40 attempts without one fail the test. Until then the guest and the account's
        // entries must be as they were.
        for (int frames = 0;; ++frames) {
            ASSERT_LT(frames, 40) << account;
            SCOPED_TRACE(fmt::format("{}, the cloud failing after {} frames", account, frames));
            OpenPicker();
            game.Press("Robin");
            game.Frames(frames);
            game.Fail("cloud");
            FinishLoading();
            game.Fail("cloud", false);
            if (!game.User()->anonymous)
                break;
            EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("Sign in failed.")));
            EXPECT_EQ(TakeFailure(), "The sign-in failed, and nothing has changed.");
            ASSERT_EQ(game.User()->id, guest);
            EXPECT_EQ(AccountEntries(), before);
        }
        // The attempt that succeeded may have logged errors as well, since the cloud failed after
        // it. They are dropped, and signing out leaves the account's entries here for the second
        // round.
        game.TakeErrors();
        game.Run(6);
        SignOut();
    }
}

TEST_F(Accounts, ASignOutOrADeletionThatFailsSaysSoInTheSettingsWindowAndLeavesThePlayerSignedIn) {
    // Each case names what fails, the buttons to press and the message to expect. Signing out is
    // stopped by the sign-in service, deleting by the cloud.
    const std::tuple<const char*, std::vector<const char*>, const char*> cases[] = {
        {"auth", {"Open Settings", "Sign Out"}, "The sign-out failed, and nothing has changed."},
        {"cloud", {"Open Settings", "Delete", "Really Delete"}, "The saved game could not be deleted."},
    };
    BeginWith(111);
    SignIn();
    const std::string account = game.User()->id, save = SavePath();
    for (const auto& [failing, taps, said] : cases) {
        game.Fail(failing);
        for (const char* button : taps)
            Press(button);
        FinishLoading();
        EXPECT_EQ(TakeFailure(), said);
        game.Fail(failing, false);
        game.TakeErrors();
        game.Run(6);
        // Stops the test if there is no user, as the next line reads through it.
        ASSERT_TRUE(game.User()) << said;
        EXPECT_EQ(game.User()->id, account) << said;
        EXPECT_EQ(game.Get(save)["currencies"]["crystals"], 111) << said;
    }
    // Also on the next start, which finds the user that the device remembers.
    game.Restart();
    Begin();
    EXPECT_EQ(game.User()->id, account);
    EXPECT_EQ(Crystals().Balance(), 111);
}

TEST_F(Accounts, AnAccountsUnreadableSaveIsNotWrittenOver) {
    BeginWith(111);
    SignIn();
    const std::string accountSave = SavePath();
    SignOut();
    // Valid JSON, but with a text where the levels belong. The sign-in has to be refused, because
    // taking it for an empty account would put the guest's game over it. The six seconds
    // afterwards leave time for a late save to do that damage.
    game.Set(accountSave, R"({"levels": "ruined"})");
    SignIn();
    game.Run(6);
    EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("Sign in failed.")));
    EXPECT_TRUE(game.User()->anonymous);
    EXPECT_EQ(game.Get(accountSave)["levels"], "ruined");
}

TEST_F(Accounts, AKillAtAnyFrameOfASignInLosesNothing) {
    BeginWith(111);
    // Kills the game 0, 1, 2 and more frames after the tap, always going on with the same saved
    // game. The loop ends once a restart finds the account signed in, and must get there in fewer
    // than 30 attempts. Whether a kill leaves the guest or the account, the balance has to be 111.
    for (int frames = 0; game.User()->anonymous; ++frames) {
        ASSERT_LT(frames, 30);
        OpenPicker();
        game.Press("Robin");
        game.Frames(frames);
        game.Kill();
        game.Restart();
        Begin();
        ASSERT_EQ(Crystals().Balance(), 111) << "killed after " << frames << " frames";
    }
}

TEST_F(Accounts, DeletingAnAccountLeavesNothingOfItInTheCloudOrOnThisPhone) {
    BeginWith(111);
    SignIn();
    const std::string account = game.User()->id;
    // A lone brace cannot be parsed, so the next start logs an error and sets the text aside under
    // a key ending in _unreadable. That key names the account too and has to go with it.
    Engine::Service<Platform::Preferences>().SetString(LiveOps::UserSaveText::Key("daily_gift", account), "{");
    game.Kill();
    game.Restart();
    Begin();
    EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("stored daily_gift")));
    game.Run(10);
    const std::string cached = "db_users/" + account + "/", gift = "daily_gift/" + account;
    // Makes sure that there is something to delete in each place. If these entries were missing,
    // the checks for emptiness at the end would pass without proving anything.
    ASSERT_THAT(KeysOf(account), ::testing::IsSupersetOf({cached + "save", cached + "offer_history", gift,
                                                          gift + "_unreadable", "season_pass/" + account}));
    for (const char* node : {"save", "offer_history", "invalid"})
        ASSERT_FALSE(game.Get("users/" + account + "/" + node).is_null()) << node;

    DeleteAccount();
    // Gives a late save the time to write the account back, which the checks below would then
    // find.
    game.Run(6);
    EXPECT_TRUE(game.Get("users/" + account).is_null());
    EXPECT_THAT(KeysOf(account), ::testing::IsEmpty());
}

TEST_F(Accounts, ADeletedSaveStaysDeletedAndAFailedDeletionSaysSo) {
    BeginWith(111);
    SignIn();
    const std::string accountSave = SavePath();
    // Runs on after the failure is lifted, so that a write still waiting could reach the cloud and
    // bring back a deleted save.
    const auto deleteAccount = [&](const char* failing) {
        game.Fail(failing);
        DeleteAccount();
        game.Fail(failing, false);
        game.Run(6);
    };

    deleteAccount("cloud");
    EXPECT_EQ(TakeFailure(), "The saved game could not be deleted.");
    EXPECT_THAT(game.TakeErrors(), Contains("The saved game could not be deleted."));
    EXPECT_FALSE(game.User()->anonymous);
    EXPECT_FALSE(game.Get(accountSave).is_null());
    // Nothing had gone, so the next start does not finish the deletion.
    game.Restart();
    Begin();
    EXPECT_EQ(SavePath(), accountSave);
    EXPECT_EQ(Crystals().Balance(), 111);

    // Here the save is deleted and the step after it fails, the sign-in of a new guest. The
    // restart must therefore begin afresh with 10 crystals and not revive the 111.
    deleteAccount("auth");
    TakeFailure();
    EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("Failed to login anonymously.")));
    game.Restart();
    Begin();
    EXPECT_TRUE(game.Get(accountSave).is_null());
    EXPECT_EQ(Crystals().Balance(), 10);

    Crystals().SetCrystals(55);
    const std::string guestSave = SavePath();
    // The third deletion is a guest's own. Even with this failure on, it goes through: the player
    // gets another save path and a fresh game.
    deleteAccount("web");
    EXPECT_NE(SavePath(), guestSave);
    EXPECT_TRUE(game.Get(guestSave).is_null());
    EXPECT_EQ(Crystals().Balance(), 10);
}

TEST_F(Accounts, ADeletionThatLosesTheCloudAfterTheSaveSaysItGoesOnAndIsFinishedAtTheNextStart) {
    BeginWith(111);
    SignIn();
    const std::string account = game.User()->id;
    const std::string accountSave = SavePath();
    for (const char* button : {"Open Settings", "Delete"})
        Press(button);
    game.Press("Really Delete");
    // Stops at the moment the save is gone and cuts the cloud there, which lands the failure
    // between the deletion's steps.
    game.RunUntil([&] { return game.Get(accountSave).is_null(); });
    game.Fail("cloud");
    FinishLoading();
    EXPECT_EQ(TakeFailure(),
              "The saved game is deleted, and the rest of the account goes once the cloud can be reached.");
    game.TakeErrors();
    game.Fail("cloud", false);
    game.Run(6);
    // Something of the account is still in the cloud, even though the cloud can be reached again.
    // It takes the next start to remove it, as the checks after the restart show.
    EXPECT_FALSE(game.Get("users/" + account).is_null());

    game.Quit();
    game.Restart();
    Begin();
    EXPECT_TRUE(game.User()->anonymous);
    EXPECT_EQ(Crystals().Balance(), 10);
    EXPECT_TRUE(game.Get("users/" + account).is_null());
    EXPECT_THAT(KeysOf(account), ::testing::IsEmpty());
}

TEST_F(Accounts, PlayAfterADeletionWhoseGuestCouldNotSignInIsKeptOnceSignInWorksAgain) {
    BeginWith(111);
    SignIn();
    const std::string accountSave = SavePath();
    game.Fail("auth");
    DeleteAccount();
    EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("Failed to login anonymously.")));
    EXPECT_EQ(TakeFailure(),
              "The account is deleted, and this game is saved again as soon as a guest can be signed in.");
    EXPECT_EQ(Screen(), "Build Menu");

    Crystals().SetCrystals(150);
    // Long enough for several retries, which fail while the service is down. The game is played on
    // without a user in the meantime.
    game.Run(3 * AuthenticationManager::SIGN_IN_RETRY_INTERVAL);
    EXPECT_FALSE(game.User());
    game.Fail("auth", false);
    Crystals().SetCrystals(160);
    // One interval and a second more is enough for the next retry to fall in, wherever in its
    // interval the service came back.
    game.Run(AuthenticationManager::SIGN_IN_RETRY_INTERVAL + 1);
    ASSERT_TRUE(game.User());
    EXPECT_TRUE(game.User()->anonymous);
    EXPECT_TRUE(game.Get(accountSave).is_null());
    // The new guest gets the latest balance, not the 111 from before the deletion or the 150 from
    // the time without a user, and the deleted account's path stays empty.
    EXPECT_EQ(game.Get(SavePath())["currencies"]["crystals"], 160);
    Press("Open Settings");
    EXPECT_EQ(game.Text("Player/Value"), game.User()->id);
    EXPECT_TRUE(game.IsShown("Sign In"));

    // A change made after the guest was found has to survive a kill, which shows that saving goes
    // on as usual for the new user.
    Crystals().SetCrystals(170);
    game.Run(6);
    game.Kill();
    game.Restart();
    Begin();
    EXPECT_EQ(Crystals().Balance(), 170);
}

TEST_F(Accounts, PurchasesAndAccountChangesAfterADeletionWhoseGuestCouldNotSignInLogNoError) {
    BeginWith(111);
    // Nobody has signed in here, so it is the guest who is deleted, and the id has to be kept
    // before it is lost.
    const std::string deleted = game.User()->id;
    game.Fail("auth");
    DeleteAccount();
    EXPECT_THAT(TakeFailure(), HasSubstr("as soon as a guest can be signed in"));
    EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("Failed to login anonymously.")));

    // Each of these saves the game at once, and there is nobody yet to save it for.
    Press("Store Tab");
    Press("crystals_0/Buy");
    Press("Confirm");
    EXPECT_EQ(Crystals().Balance(), 111 + 50);
    OpenPicker();
    game.Press("Robin");
    game.Run(1);
    EXPECT_EQ(TakeFailure(), "The sign-in failed, and nothing has changed.");
    // ElementsAre allows these two errors and no others, so the purchase above, made without a
    // user, must have logged none.
    EXPECT_THAT(game.TakeErrors(),
                ::testing::ElementsAre(HasSubstr("Sign in failed."), HasSubstr("nothing has changed")));

    game.Fail("auth", false);
    game.Run(AuthenticationManager::SIGN_IN_RETRY_INTERVAL + 1);
    ASSERT_TRUE(game.User() && game.User()->anonymous);
    // The 111 of the start and the 50 that were bought reach the save of the new guest.
    EXPECT_EQ(game.Get(SavePath())["currencies"]["crystals"], 161);
    // The failed sign-in gave the game back to nobody, and not to the deleted account.
    EXPECT_EQ(game.Get("users/" + deleted), nullptr);
    EXPECT_FALSE(Engine::Service<Platform::Preferences>().HasKey("db_users/" + deleted + "/save"));
}

TEST_F(Accounts, ADeletionLeftUnfinishedIsFinishedAtTheNextStartOnceTheCloudCanBeReached) {
    BeginWith(111);
    SignIn();
    const std::string account = game.User()->id;
    game.Fail("auth");
    DeleteAccount();
    game.Kill();
    // The kill comes before the account's texts are cleared from this phone, so there is something
    // left for the next start to finish.
    ASSERT_THAT(KeysOf(account), Contains("daily_gift/" + account));

    game.Restart();
    // The start needs the cloud to finish the deletion, so it must stop at the failure window and
    // name the account instead of going on without a word.
    game.Fail("cloud");
    game.RunUntilShown(TRY_AGAIN);
    EXPECT_EQ(game.Text("Failure/Window/What"), "You could not be signed in.");
    EXPECT_THAT(game.Text("Failure/Window/Reason"), HasSubstr(account));
    // The account's save is gone already.
    EXPECT_FALSE(game.IsShown("Failure/Window/Kept"));
    game.Fail("cloud", false);
    game.TakeErrors();
    // Trying again with the cloud back finishes the deletion within the same start, and a new
    // guest begins with 10 crystals.
    Press(TRY_AGAIN);
    Begin();
    EXPECT_TRUE(game.User()->anonymous);
    EXPECT_EQ(Crystals().Balance(), 10);
    EXPECT_THAT(KeysOf(account), ::testing::IsEmpty());
}

TEST_F(Accounts, AnAccountSignedInAgainAfterADeletionThatFoundNoGuestKeepsTheGameItTookOver) {
    BeginWith(111);
    SignIn();
    const std::string account = game.User()->id;
    game.Fail("auth");
    DeleteAccount();
    EXPECT_THAT(TakeFailure(), HasSubstr("as soon as a guest can be signed in"));
    EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("Failed to login anonymously.")));
    game.Fail("auth", false);
    game.Run(AuthenticationManager::SIGN_IN_RETRY_INTERVAL + 1);
    ASSERT_TRUE(game.User() && game.User()->anonymous);

    Crystals().SetCrystals(150);
    SignIn();
    ASSERT_EQ(game.User()->id, account);
    // A start finishes deletions that were left open. This one must see that the account has been
    // taken into use again, or it would delete the 150 crystals that it took over from the guest.
    game.Restart();
    Begin();
    EXPECT_EQ(game.User()->id, account);
    EXPECT_EQ(Crystals().Balance(), 150);
}

TEST_F(Accounts, OperationsAreRefusedTooEarlyWhileBusyAndWithoutAProvider) {
    // After one frame the manager is not ready yet, so signing out must be refused.
    game.Frames(1);
    auto& accounts = AuthenticationManager::Instance();
    EXPECT_THROW(accounts.LogoutAsync().Result(), Engine::InvalidOperationError);
    // Asks twice before the first has ended. The user id is still the same after Begin, so the
    // second call has not made another guest.
    const auto first = accounts.Init(), second = accounts.Init();
    game.Await(first);
    const std::string guest = accounts.UserId();
    Begin();
    EXPECT_EQ(game.User()->id, guest);

    EXPECT_THAT(
        [&] { accounts.LoginAsync(SignInOption::AppleId).Result(); },
        ::testing::ThrowsMessage<Engine::Error>("Authenticator missing. Sign in with AppleId is not supported."));
    // Nobody picks an account, so this sign-in stays open and keeps the manager busy. The deletion
    // has to be refused meanwhile.
    const auto picking = accounts.LoginAsync(SignInOption::Default);
    EXPECT_THROW(accounts.DeleteAccountAsync().Result(), Engine::InvalidOperationError);
    EXPECT_TRUE(accounts.Busy());
}

TEST_F(Accounts, ADirectReadGivesTheNodeOrTimesOut) {
    using namespace Authentication;
    game.Set("motto", "7");
    // The node exists, so it is the timeout of 0 that makes this read fail. The same read with 500
    // gives the node's JSON text.
    EXPECT_THROW(game.Await(FirebaseDatabaseExtensions::GetValueAsync("motto", 0)), TimeoutError);
    EXPECT_EQ(game.Await(FirebaseDatabaseExtensions::GetValueAsync("motto", 500)), "7");
}

TEST(Nonces, HaveTheirLengthAlphabetAndDigest) {
    using namespace Authentication::NoncenseGenerator;
    // The alphabet has 64 characters: ten digits, 25 capitals without W, 26 small letters and
    // three signs. With 200 characters drawn, one from outside it is likely to show.
    EXPECT_THAT(GenerateRandomString(200), ::testing::MatchesRegex("[0-9A-VX-Za-z._-]{200}"));
    EXPECT_THROW(GenerateRandomString(0), Engine::ArgumentError);
    // The well-known SHA-256 digest of abc, written in lower-case hexadecimal.
    EXPECT_EQ(GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
