/*
 * Plays a whole game through starts, timed saves, pauses, quits and restarts, and checks where its
 * progress ends up. Progress lies in a cloud node and in a copy in the device's cache, and a flag
 * beside the cloud save marks that copy as outdated. The tests plant texts in these places, start
 * the game over them and read the places back directly. Crystals are the fingerprint: a new game
 * has 10, and planted saves have other numbers.
 */
#include "model/state/RuntimeData.h"
#include "model/state/SaveStore.h"
#include "model/state/SaveTest.h"
#include "model/state/UserTexts.h"

namespace QuillmereGames::Fernhollow::Runtime {

namespace {

using Engine::Clock;
using Engine::DateTime;
using Engine::TimeSpan;

constexpr const char* SAVE = "users/ann/save";
constexpr const char* FLAG = "users/ann/invalid";

/// The games of these tests are told apart by their crystals.
class SavedGame : public Testing::SaveTest {
protected:
    static RuntimeData& Game() { return RuntimeData::Instance(); }
    static int& Crystals() { return Game().Currencies().Crystals; }

    static std::string WithCrystals(int crystals) {
        return R"({"currencies":{"crystals":)" + std::to_string(crystals) + "}}";
    }
    // Only a missing text gives -1, a count that no readable save can hold; a text without
    // crystals throws.
    static int CrystalsIn(const std::optional<std::string>& text) {
        return text ? JsonText::Parse(*text).at("currencies").at("crystals").get<int>() : NO_SAVE;
    }
    static int InCloud(const char* path = SAVE) { return CrystalsIn(Cloud().ReadNow(path)); }
    static int OnDevice(const char* path = SAVE) { return CrystalsIn(Cached(path)); }

    // The user is set before `Init`, since the id is part of the path that is loaded. The task
    // goes back unawaited, so that a test can watch a start that hangs or fails.
    Engine::Task<> BeginStart() {
        Create("{name: Managers, RuntimeData: {}, CurrencyController: {cash: {id: cash, defaultAmount: 1.5K}}}");
        Game().SetUserId("ann");
        return Game().Init();
    }
    void Start() {
        Await(BeginStart());
        Frames(3);
    }
    void Away(TimeSpan span) {
        application->EnterBackground();
        Clock::Advance(span);
        application->ReturnToForeground();
    }

    static constexpr int NO_SAVE = -1;
};

TEST_F(SavedGame, AFirstStartMakesANewGameThatIsSavedEveryFiveSecondsOfCounting) {
    Start();
    EXPECT_EQ(Game().Currencies().GetBalance("cash"), 1500);
    Run(4.8);
    EXPECT_EQ(InCloud(), NO_SAVE);
    Run(0.4);
    EXPECT_EQ(InCloud(), 10);
    EXPECT_EQ(Cloud().ReadNow(FLAG), "false");

    Crystals() = 11;
    Game().SetSaveTimerEnabled(false);
    // The 20 seconds with the timer off count for nothing: the 4 that follow, with the little left
    // over from the last save, stay under five. Leaving for the background and quitting save
    // without the timer.
    Run(20);
    Game().SetSaveTimerEnabled(true);
    Run(4);
    EXPECT_EQ(InCloud(), 10);
    application->EnterBackground();
    EXPECT_EQ(InCloud(), 11);
    Crystals() = 12;
    application->Quit();
    EXPECT_EQ(InCloud(), 12);
}

TEST_F(SavedGame, ACloudOutOfReachIsWaitedOutAndASaveThatCannotBeReadIsLeftAloneAndFailsTheLoad) {
    const std::string unreadable = R"({"currencies":{"crystals":"many"}})";
    Cloud().WriteNow(SAVE, unreadable);
    SetOffline(true);
    const auto start = BeginStart();
    Run(7);
    EXPECT_FALSE(start.IsDone());
    SetOffline(false);
    Run(7);
    // After a failed load neither the timer, the way to the background nor an explicit `Save` may
    // write, as that would replace progress that a later attempt could still read.
    Away(TimeSpan::FromHours(1));
    Await(Game().Save());
    EXPECT_FALSE(Game().Initialized());
    EXPECT_EQ(Cloud().ReadNow(SAVE), unreadable);
    EXPECT_EQ(Cached(SAVE), std::nullopt);
    EXPECT_THROW(start.Result(), UnreadableSaveError);

    Cloud().WriteNow(SAVE, WithCrystals(77));
    Await(Game().Init());
    EXPECT_EQ(Crystals(), 77);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Fetch Error from users/ann/save")).Times(4));
}

TEST_F(SavedGame, ACloudSaveWithValuesThatTheGameNeverWritesIsLeftAloneAndSoIsTheLocalCopy) {
    const auto cash = [](const std::string& values) {
        return R"({"currencies":{"crystals":3,"currencies":[{"Key":"cash","Value":{)" + values + "}}]}}";
    };
    for (const std::string& cloud : {cash(R"("balance":"-990000","production":"1","prestige":1.0)"),
                                     cash(R"("balance":"5","production":"-3000","prestige":1.0)"),
                                     cash(R"("balance":"5","production":"1","prestige":0.99)"),
                                     cash(R"("balance":")" + std::string(100'000, '9') + R"(","prestige":1.0)")}) {
        Relaunch();
        Db().Cache().Write(SAVE, WithCrystals(1));
        Cloud().WriteNow(SAVE, cloud);
        // The flag makes the game pass over its healthy local copy and ask the cloud.
        Cloud().WriteNow(FLAG, "true");
        const auto start = BeginStart();
        Run(7);
        Await(Game().Save());
        EXPECT_FALSE(Game().Initialized());
        // EXPECT_EQ would print both texts on a failure, and one of them has 100,000 digits.
        EXPECT_TRUE(Cloud().ReadNow(SAVE) == cloud);
        EXPECT_EQ(OnDevice(), 1);
        EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(testing::Gt(0u)),
                                                 testing::Each(testing::HasSubstr("Fetch Error from users/ann/save"))));
        EXPECT_THROW(start.Result(), UnreadableSaveError);

        Cloud().WriteNow(SAVE, WithCrystals(2));
        Await(Game().Init());
        EXPECT_EQ(Crystals(), 2);
    }
}

TEST_F(SavedGame, TheLocalCopyAnswersUnlessItIsDamagedOrEmpty) {
    // A repeated member and a count past its type are written by no version of the game.
    const std::pair<std::optional<std::string>, int> cases[] = {
        {WithCrystals(1), 1},
        {std::nullopt, 2},
        {R"({"currencies": {"crys)", 2},
        {R"({"currencies": {"crystals": 1, "crystals": 1}})", 2},
        {R"({"currencies": {"crystals": 9223372036854775808}})", 2},
    };
    for (const auto& [local, crystals] : cases) {
        Relaunch();
        Cloud().WriteNow(SAVE, WithCrystals(2));
        Db().Cache().Write(SAVE, local);
        Clock::Advance(TimeSpan::FromDays(1000));
        Start();
        EXPECT_EQ(Crystals(), crystals) << local.value_or("none");
        // A damaged text is kept under a second path, while an absent one leaves nothing to keep.
        if (crystals == 2 && local)
            EXPECT_EQ(Cached("users/ann/save_unreadable"), local);
    }
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(SavedGame, PlayWithoutANetworkSurvivesAKill) {
    Start();
    SetOffline(true);
    Crystals() = 42;
    EXPECT_THROW(Await(Game().Save()), Engine::Error);
    Crystals() = 43;
    // The device's copy is read without awaiting the save: 43 has to be there before the cloud
    // answers, since a killed game has nothing else to load offline.
    const auto unfinished = Game().Save();
    EXPECT_EQ(OnDevice(), 43);
    Relaunch();
    SetOffline(true);
    Start();
    EXPECT_EQ(Crystals(), 43);
    EXPECT_THAT(TakeErrors(), testing::Each(testing::StartsWith("[DATABASE] Set Error")));
}

TEST_F(SavedGame, ASlowWriteNeitherReplacesANewerSaveNorUndoesADeletion) {
    Start();
    // Delays just the next write, the one with 10 crystals. Without an order between saves it
    // would land a second after the 11 and replace them.
    Cloud().nextWriteDelay = 1;
    Game().Save().Forget();
    Crystals() = 11;
    Game().Save().Forget();
    Run(2);
    EXPECT_EQ(InCloud(), 11);
    EXPECT_EQ(OnDevice(), 11);

    // A slow save is under way again, now as the deletion is asked for. It must not bring the save
    // back, and nothing after the deletion may write one.
    Cloud().nextWriteDelay = 1;
    Game().Save().Forget();
    const auto deletion = Game().Delete();
    Away(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(Await(deletion));
    Run(6);
    Await(Game().Save());
    application->Quit();
    EXPECT_EQ(InCloud(), NO_SAVE);
    EXPECT_EQ(OnDevice(), NO_SAVE);
}

TEST_F(SavedGame, AFailedDeletionSaysSoAndSavingGoesOn) {
    Start();
    SetOffline(true);
    // A failed deletion answers false instead of throwing, and the timer must still save within
    // the next six seconds.
    EXPECT_FALSE(Await(Game().Delete()));
    SetOffline(false);
    Run(6);
    EXPECT_EQ(InCloud(), 10);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SavedGame, TheFlagIsClearedOnlyOnceTheLocalCopyIsReplaced) {
    Db().Cache().Write(SAVE, WithCrystals(1));
    Cloud().WriteNow(SAVE, WithCrystals(2));
    Cloud().WriteNow(FLAG, "true");
    // With the flag out of reach the start falls back on the local copy. The flag has to stay
    // "true", or the next start would take the outdated copy for current.
    Cloud().unreadable = {FLAG};
    Start();
    EXPECT_EQ(Crystals(), 1);
    EXPECT_EQ(Cloud().ReadNow(FLAG), "true");

    Relaunch();
    // Now the flag can be read, but not the save it calls for. Clearing it already would leave the
    // old local copy in force if the game were killed here.
    Cloud().unreadable = {SAVE};
    const auto start = BeginStart();
    Run(1);
    EXPECT_EQ(Cloud().ReadNow(FLAG), "true");
    EXPECT_EQ(TakeErrors().size(), 1u);
    Cloud().unreadable = {};
    RunUntil([] { return Cloud().ReadNow(FLAG) == "false"; });
    Relaunch();
    Start();
    EXPECT_EQ(Crystals(), 2);

    Relaunch();
    // Writing the parent node replaces all below it, so the save is gone and the flag remains. The
    // game starts anew with 10 crystals and drops its local copy of 2.
    Cloud().WriteNow("users/ann", R"({"invalid":true})");
    Start();
    EXPECT_EQ(Crystals(), 10);
    EXPECT_EQ(OnDevice(), NO_SAVE);
}

TEST_F(SavedGame, ADocumentIsStoredOnlyUnderItsOwnUser) {
    constexpr const char* ACCOUNT = "users/bob/save";
    Cloud().WriteNow(ACCOUNT, WithCrystals(500));
    Db().Cache().Write(ACCOUNT, WithCrystals(400));
    Start();
    Game().SetUserId("bob");
    Run(6);
    EXPECT_EQ(InCloud(ACCOUNT), 500);
    EXPECT_EQ(InCloud(), 10);

    // `FetchSave` answers from the local copy, 400, and `FetchNewerSave` from the cloud, 500.
    // Neither changes the running game.
    EXPECT_EQ(Await(Game().FetchSave())->Currencies->Crystals, 400);
    const auto fetched = Await(Game().FetchNewerSave());
    // A bare `IRuntimeModel` is passed over, and the game keeps its 10 crystals.
    Await(Game().ReplaceSave(std::make_shared<IRuntimeModel>()));
    EXPECT_EQ(Crystals(), 10);
    Await(Game().ReplaceSave(fetched));
    EXPECT_EQ(Crystals(), 500);
    EXPECT_EQ(Cloud().ReadNow("users/bob/save/purchases/purchases_count"), "0");
    EXPECT_EQ(Cloud().ReadNow("users/bob/save/rewards/passive_day"), "0");
    EXPECT_FALSE(Game().UnpaidAbsence());

    // Unlike `Delete`, this leaves saving on: the quit still stores 501 for the current user.
    EXPECT_TRUE(Await(Game().DeleteSaveOf("ann")));
    Crystals() = 501;
    application->Quit();
    EXPECT_EQ(InCloud(ACCOUNT), 501);
    EXPECT_EQ(InCloud(), NO_SAVE);
}

TEST_F(SavedGame, HeldSavesWaitForTheEndOfTheHold) {
    Start();
    Game().SetSavesHeld(true);
    // The timer and the way to the background ask for saves during the hold as well. This request
    // stays open until the hold ends, rather than failing or passing as done.
    const auto requested = Game().Save();
    Run(6);
    Away(TimeSpan::FromMinutes(1));
    EXPECT_EQ(OnDevice(), NO_SAVE);
    EXPECT_FALSE(requested.IsDone());
    Game().SetSavesHeld(false);
    Await(requested);
    EXPECT_EQ(InCloud(), 10);
}

TEST_F(SavedGame, AnUnpaidAbsenceOutlastsSavesAndRestartsAndIsSettledOnce) {
    const auto left = DateTime::Parse("2026-03-01T00:00:00Z");
    Cloud().WriteNow(SAVE, R"({"levels": {"previously_active": "2026-03-01T00:00:00Z"}})");
    Start();
    // Six seconds include a timed save, and the quit follows. Neither may move the start of the
    // absence forward, or unpaid time would be lost.
    Run(6);
    application->Quit();
    Relaunch();
    Start();

    const Absence absence = Game().UnpaidAbsence().value();
    EXPECT_EQ(absence.Start, left);
    EXPECT_TRUE(Game().SettleAbsence(absence));
    // Only the first call for an absence answers true, so a caller that pays on true pays once.
    EXPECT_FALSE(Game().SettleAbsence(absence));
    EXPECT_FALSE(Game().UnpaidAbsence());

    Run(2);
    const DateTime quitTime = Clock::UtcNow();
    application->Quit();
    Relaunch();
    Start();
    EXPECT_EQ(Game().UnpaidAbsence().value().Start, quitTime);
}

TEST_F(SavedGame, LeavingOrSleepingBeginsAnAbsenceEvenWhileAnotherIsOnOffer) {
    Start();
    const Absence offered = Game().UnpaidAbsence().value();
    Run(2);
    const DateTime left = Clock::UtcNow();
    Away(TimeSpan::FromHours(3));
    EXPECT_EQ(Game().UnpaidAbsence().value().Start, offered.Start);
    EXPECT_TRUE(Game().SettleAbsence(offered));
    // The second absence was dated when the player left, not on the return, so it comes up with
    // its full three hours.
    EXPECT_EQ(Game().Levels().PreviouslyActive, left);
    EXPECT_TRUE(Game().SettleAbsence(Game().UnpaidAbsence().value()));
    EXPECT_FALSE(Game().UnpaidAbsence());

    const DateTime fellAsleep = Clock::UtcNow();
    // The clock jumps without `EnterBackground`, as sleep is told of only when it is over; the
    // absence must still begin before the jump.
    Clock::Advance(TimeSpan::FromHours(8));
    application->ReturnFromSleep();
    EXPECT_EQ(Game().UnpaidAbsence().value().Start, fellAsleep);
}

TEST_F(SavedGame, AGameTakenOverTakesTheTextsOfItsOwnerAndNoneWhereTheOwnerHasNone) {
    // Of the four features, the guest has texts of two; the account has older ones of all four.
    Preferences().Together([] {
        for (const std::string_view name : UserTexts::NAMES)
            Preferences().SetString(UserTexts::Key(name, "account"), "older");
        Preferences().SetString(UserTexts::Key("daily_gift", "guest"), "claimed");
        Preferences().SetString(UserTexts::Key("season_stars", "guest"), "3");
    });
    // A feature without a guest text is cleared in the account too, or the account's older
    // missions would be mixed into the guest's game.
    UserTexts::CopyAll("guest", "account");
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"daily_gift", "claimed"}, {"missions", std::nullopt}, {"season_pass", std::nullopt}, {"season_stars", "3"}};
    for (const auto& [name, text] : cases) {
        EXPECT_EQ(Preferences().Find(UserTexts::Key(name, "account")), text) << name;
        EXPECT_EQ(Preferences().Find(UserTexts::Key(name, "guest")), text) << name << " stays with the guest";
    }
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Runtime
