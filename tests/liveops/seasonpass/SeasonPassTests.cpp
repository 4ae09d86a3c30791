/*
 * Drives the season pass through a running game: how a season begins, is claimed from, saved,
 * reloaded and replaced. Most tests call BeginSeason, change the managers' state directly, then
 * compare the save text or the logged errors before and after a step such as a restart or a change
 * of account. The season and the star count live in singletons, so one test's steps build on each
 * other and their order matters. Cloud settings are put in place before the season begins, because
 * that is when they are read.
 */
#include "driver/PlayTest.h"
#include "foundations/JsonForms.h"
#include "liveops/seasonpass/SeasonPassGenerator.h"
#include "liveops/seasonpass/SeasonPassManager.h"
#include "liveops/seasonpass/StarsManager.h"
#include "platform/Preferences.h"
#include "world/scene/vehicles/VehicleModelsManager.h"

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using namespace SeasonPass;
using namespace ::testing;

constexpr double DAY = 24 * 60 * 60;

class SeasonPassTest : public PlayTest {
protected:
    static SeasonPassManager& Pass() { return *SeasonPassManager::Instance(); }
    // Dereferences the manager's current season, so call it once a season exists. The reference
    // belongs to that season; after a restart or sign-in, ask again rather than keep it.
    static Season& Current() { return *Pass().Current(); }
    static StarsManager& Stars() { return *StarsManager::Instance(); }
    static std::string SaveText() { return Pass().GetSavePref().Result(); }

    // Begin alone does not promise a season. The loop runs the game until the manager reports that
    // it is initialized, so a test whose settings yield no season must call Begin instead.
    void BeginSeason() {
        Begin();
        game.RunUntil([] { return Pass().Initialized(); });
    }

    // A refusal has three parts: a false result, exactly one logged error with the given reason,
    // and an unchanged save. The log has to be empty beforehand, since an earlier untaken error
    // would also fail the ElementsAre match.
    void ExpectRefused(const std::shared_ptr<SeasonPrize>& prize, const std::string& reason) {
        const std::string before = SaveText();
        EXPECT_FALSE(Pass().ClaimPrize(prize));
        EXPECT_THAT(game.TakeErrors(), ElementsAre("[SEASON PASS MANAGER] Error claiming prize: " + reason));
        EXPECT_EQ(SaveText(), before);
    }

    // Builds settings with a single level of 4 stars. Both arguments are pasted in as raw JSON:
    // products goes between the array brackets, so several are joined with commas and an empty
    // string gives an empty list.
    static std::string Settings(const std::string& products, const std::string& prize) {
        return R"({"ab_settings": [)" + products + R"(], "levels": [{"stars": 4, "prize": )" + prize +
               R"(, "premium_prize": {"type": "cash", "value": "1234567"}}]})";
    }

    const std::string oneProduct = R"({"product_id": "a", "ratio": 3})";
    const std::string gems = R"({"type": "gems", "value": "6"})";
};

TEST_F(SeasonPassTest, ASeasonSurvivesAKillAndIsReplacedAtTheFirstStartAfterItsEnd) {
    BeginSeason();
    ASSERT_EQ(Current().Prizes.size(), 14);
    Stars().SetStars(10);
    EXPECT_TRUE(Pass().ActivatePremium());
    EXPECT_TRUE(Pass().ClaimBonus());
    EXPECT_TRUE(Pass().ClaimPrize(Current().PremiumPrizes[13]));
    EXPECT_TRUE(Pass().ClaimPrize(Current().Prizes[7]));
    const std::string saved = SaveText();

    game.Kill();
    game.Restart(13 * DAY);
    BeginSeason();
    EXPECT_EQ(SaveText(), saved);
    EXPECT_EQ(Stars().Stars(), 10);
    ExpectRefused(Current().Prizes[7], "Already claimed.");

    // Moves the clock exactly to the season's end. The season does not count as ended at that
    // instant, only after the game has run on.
    Engine::Clock::Advance(Current().TimeRemaining());
    EXPECT_FALSE(Current().HasEnded());
    game.Run(1);
    EXPECT_TRUE(Current().HasEnded());

    game.Restart();
    BeginSeason();
    // Between 13 and 14 days remain, so this is a newly started season and not the old one
    // reloaded.
    EXPECT_EQ(Current().TimeRemaining().Days(), 13);
    EXPECT_FALSE(Current().PremiumActive || Current().BonusClaimed || Current().Prizes[7]->Claimed);
}

TEST_F(SeasonPassTest, RefusesWhatIsNotThePlayersToClaim) {
    BeginSeason();
    Stars().SetStars(9);
    ExpectRefused(Current().Prizes[5], "Not enough stars.");
    ExpectRefused(Current().PremiumPrizes[0], "Premium is not active.");
    // A copy has the same contents but is a different object. A claim is matched by the object
    // itself, so prizes must be taken from the current season's collections.
    ExpectRefused(Current().Prizes[0]->Copy(), "The prize in not in prizes or premium prizes collection.");

    Pass().ActivatePremium();
    // Nine stars are enough here, although the free prize at the same index was refused above for
    // want of stars.
    EXPECT_TRUE(Pass().ClaimPrize(Current().PremiumPrizes[5]));
    ExpectRefused(Current().PremiumPrizes[5], "Already claimed.");

    EXPECT_TRUE(Pass().ClaimBonus());
    EXPECT_FALSE(Pass().ClaimBonus());
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("claiming bonus: Already claimed.")));
}

TEST_F(SeasonPassTest, EachAccountHasItsOwnSeasonAndStars) {
    // Ends with BeginSeason because the account's season has to be initialized again before it can
    // be inspected.
    const auto signIn = [&] {
        Press("Open Settings");
        Press("Sign In");
        game.Press("Robin");
        BeginSeason();
    };
    BeginSeason();
    Stars().SetStars(3);
    Pass().ClaimPrize(Current().Prizes[0]);
    signIn();
    EXPECT_TRUE(Current().Prizes[0]->Claimed) << "The guest's season goes with the guest's game.";

    Press("Open Settings");
    Press("Sign Out");
    BeginSeason();
    // Signing out starts a fresh guest game: the claim and the 3 stars stay with the account and
    // come back with the second sign-in.
    EXPECT_FALSE(Current().Prizes[0]->Claimed);
    EXPECT_EQ(Stars().Stars(), 0);

    signIn();
    EXPECT_TRUE(Current().Prizes[0]->Claimed);
    EXPECT_EQ(Stars().Stars(), 3);
}

TEST_F(SeasonPassTest, SeasonsFollowTheCloudsLevelsAndRatios) {
    game.Set("season_pass",
             Settings(oneProduct + R"(, {"product_id": "b", "ratio": 1})", R"({"type": "boost", "value": "2;60;9"})"));
    BeginSeason();
    // The save holds the values as parsed, not as sent: the boost's third field is dropped, so
    // 2;60;9 becomes 2;60, and 1234567 is shortened to 1.23M.
    const Json saved = JsonText::Parse(SaveText());
    EXPECT_EQ(JsonText::Write(saved["default"]),
              R"([{"index":0,"claimed":false,"stars":4,"type":"boost","value":"2;60"}])");
    EXPECT_EQ(saved["premium"][0]["value"], "1.23M");

    int firstProduct = 0;
    for (int draw = 0; draw < 1000; ++draw)
        firstProduct += SeasonPassGenerator::Instance().Generate().PremiumProductId == "a";
    // Ratios 3 and 1 give the first product 3 / 4 of the draws, 750 of 1000. For independent draws
    // the standard deviation is about 13.7, so a margin of 50 rarely fails by chance.
    EXPECT_NEAR(firstProduct, 750, 50);
}

TEST_F(SeasonPassTest, UnreadableSettingsGiveTheBuiltInSeason) {
    // Levels is a string where a list is expected, so the settings fail as a whole and the
    // built-in 14 prizes are used.
    game.Set("season_pass", R"({"levels": "many"})");
    BeginSeason();
    EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("[SEASON PASS] Failed to fetch settings")));
    ASSERT_EQ(Current().PremiumPrizes.size(), 14);
    EXPECT_EQ(Current().PremiumPrizes[13]->ValueText(), "1800");
}

TEST_F(SeasonPassTest, UnusableSettingsAreLoggedAndTheGamePlaysOnWithoutASeason) {
    // These settings parse as JSON but cannot make a season. Unlike unreadable ones they do not
    // fall back to the built-in season; each row logs one error containing the text beside it.
    const std::pair<std::string, const char*> cases[] = {
        {Settings(oneProduct, R"({"type": "coins", "value": "1"})"), "Unknown season prize type: coins"},
        {Settings(oneProduct, R"({"type": "boost", "value": "2"})"), "whole number"},
        {Settings(oneProduct + "," + oneProduct, gems), "already has this key"},
        {Settings("", gems), "premium product"}};
    for (const auto& [settings, error] : cases) {
        game.Set("season_pass", settings);
        Begin();
        EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_FALSE(Pass().ActivatePremium());
        EXPECT_FALSE(Pass().ClaimBonus());
        // The null prize shows that the check for an initialized season comes before any use of
        // the argument.
        EXPECT_FALSE(Pass().ClaimPrize(nullptr));
        EXPECT_THAT(game.TakeErrors(), AllOf(SizeIs(3), Each(EndsWith("Not initialized."))));
        game.Restart(2 * DAY);
    }
}

TEST_F(SeasonPassTest, ARunningSeasonOutlastsUnusableSettings) {
    BeginSeason();
    const std::string saved = SaveText();
    // The duplicate product would prevent a new season, but the saved one is still running after
    // two days. The error is logged once and the save stays as it was.
    game.Set("season_pass", Settings(oneProduct + "," + oneProduct, gems));
    game.Restart(2 * DAY);
    BeginSeason();
    EXPECT_THAT(game.TakeErrors(), SizeIs(1));
    EXPECT_EQ(SaveText(), saved);
}

TEST_F(SeasonPassTest, ASaveTextIsReadInIndexOrderOrNotAtAll) {
    BeginSeason();
    // The entries are listed as 2, 0, 1 and must load as spins, cash, gems. Fields such as claimed
    // and stars may be absent.
    game.Await(Pass().LoadSave(R"({"default": [{"index": 2, "type": "gems", "value": "2"},
        {"index": 0, "type": "spins", "value": "1"}, {"index": 1, "type": "cash", "value": "1.5K"}]})"));
    const auto loaded = Pass().Current();
    ASSERT_EQ(loaded->Prizes.size(), 3);
    EXPECT_EQ(loaded->Prizes[0]->TypeText(), "spins");
    EXPECT_EQ(dynamic_cast<SeasonCashPrize&>(*loaded->Prizes[1]).Amount, BigNumber(1500));

    for (const char* text : {"{", R"({"premium": [{"type": "coins", "value": "1"}]})"})
        EXPECT_THROW(game.Await(Pass().LoadSave(text)), Engine::Error) << text;
    // Compares pointers: a failed load must leave the very same season object in place, not an
    // equal or half-filled one.
    EXPECT_EQ(Pass().Current(), loaded);

    // Damages the stored text under this user's own key. At the next start that is logged, and a
    // new built-in season takes its place.
    Engine::Service<Platform::Preferences>().SetString(LiveOps::UserSaveText::Key("season_pass", game.User()->id), "{");
    game.Restart();
    BeginSeason();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
    EXPECT_EQ(Current().Prizes.size(), 14);
}

TEST_F(SeasonPassTest, OnlyBoostsOfOneMultiplierAddUp) {
    SeasonBoostPrize boost(2, 60);
    boost.Add(SeasonBoostPrize(2, 30));
    // A multiplier of 4 does not match 2, so the call logs an error and adds nothing: 60 + 30
    // stays 90.
    boost.Add(SeasonBoostPrize(4, 30));
    EXPECT_EQ(boost.Copy()->ValueText(), "2;90");
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Wrong multiplier!"));
}

TEST_F(SeasonPassTest, TheEighthPartOfAVehicleUnlocksThePass) {
    Begin();
    EXPECT_FALSE(SeasonPassManager::IsSeasonPassUnlocked());

    auto& vehicles = *Data::VehicleModelsManager::Instance();
    const auto vehicle = vehicles.CreateVehicleModel(Gameplay::GameDesign::BUILD_SETS().back());
    vehicles.VehicleModels()[Gameplay::BuildSetType::DEBUG] = vehicle;
    // Parts are counted from zero, so index 6 is the seventh part and index 7 the eighth. The
    // first six are left untouched by this test.
    vehicle->Parts().at(6)->SetStage(1);
    EXPECT_FALSE(SeasonPassManager::IsSeasonPassUnlocked());
    vehicle->Parts().at(7)->SetStage(1);
    EXPECT_TRUE(SeasonPassManager::IsSeasonPassUnlocked());
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
