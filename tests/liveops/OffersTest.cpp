/*
 * Plays through the life of the special offers: which one starts when, what a purchase changes,
 * and what is kept in the history stored for the user. Tests change the catalogue or the
 * configuration before the session that has to read it, then move time on with Pass inside a
 * session or with Restart between two. The running offer is compared by its id and the faults by
 * the errors that the game logs, which TakeErrors also clears. The last test computes a tier from
 * a history alone.
 */
#include "driver/PlayTest.h"
#include "engine/base/Clock.h"
#include "foundations/JsonForms.h"
#include "liveops/offers/OfferListModel.h"
#include "liveops/offers/OffersManager.h"
#include "liveops/offers/OffersPopupTrigger.h"
#include "services/auth/AuthenticationManager.h"

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using namespace Offers;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// In seconds, the unit in which game.Restart takes its time.
constexpr double HOUR = 3600;
constexpr const char* CATALOGUE = "offers_v3/offers";

class OffersTest : public PlayTest {
protected:
    using PlayTest::PlayTest;

    static OffersManager& Manager() { return *OffersManager::Instance(); }
    // Gives "none" when no offer runs, so that a test can compare one string and no null pointer
    // is followed.
    static std::string Running() { return Manager().OfferAvailable() ? Manager().ActiveOffer()->Id : "none"; }
    // Built anew from the current user on each call, so it leads elsewhere after a change of
    // account.
    std::string HistoryPath() const { return "users/" + game.User()->id + "/offer_history"; }

    void Pass(double hours) {
        Engine::Clock::Advance(Engine::TimeSpan::FromHours(hours));
        game.Frames(10);
    }

    void Restart(double hours = 0) {
        game.Restart(hours * HOUR);
        Begin();
    }
};

TEST_F(OffersTest, LeadsThroughTheSegmentsInOrderAcrossRestarts) {
    using enum OfferLevel;
    // The hours add up from row to row: the starter pack begins after 0.9 + 0.1 = 1 hour and ends
    // 48 hours later. Without a purchase, the sorting offer leads to Minnow. The absence of 1000
    // hours starts just one offer, the next in turn, so the history ends with five entries.
    const std::tuple<double, const char*, OfferLevel> steps[] = {
        {0.9, "none", Unknown},        {0.1, "starter_pack", StarterPack}, {47.9, "starter_pack", StarterPack},
        {0.1, "none", Sorting},        {12, "three_baskets", Sorting},     {24, "none", Minnow},
        {24, "picnic_basket", Minnow}, {48, "acorn_pouch", Minnow},        {1000, "picnic_basket", Minnow}};
    Begin();
    for (const auto& [hours, offer, level] : steps) {
        Restart(hours);
        EXPECT_EQ(Running(), offer) << hours;
        EXPECT_EQ(Manager().Level(), level) << offer;
    }
    EXPECT_EQ(game.Get(HistoryPath())["history"].size(), 5);
}

TEST_F(OffersTest, APurchaseSetsTheSegmentAndTheTierButDoesNotHurryTheNextOffer) {
    Json catalogue = game.Get(CATALOGUE);
    // With the first whale offer switched off, the pick has to pass it over.
    catalogue["whales"][0]["active"] = false;
    game.Set(CATALOGUE, catalogue.dump());
    // With -1 there is no starter pack, and the first offer is the sorting one after 12 hours.
    game.Config("offers_starter_pack", "-1");
    Begin();
    Pass(12);
    ASSERT_EQ(Running(), "three_baskets");
    // The slots count from 0 to 2, so this purchase is refused with an error and changes nothing
    // that the checks below see.
    Manager().PurchaseOffer(3);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("There is no slot 3")));

    Manager().PurchaseOffer(2);
    // The wait is the same 48 hours as without a purchase: 24 for the offer's run and 24 for the
    // pause. Buying changes the segment at once but not this timetable.
    Restart(47.9);
    EXPECT_EQ(Manager().Level(), OfferLevel::Whale);
    EXPECT_EQ(Running(), "none");
    Pass(0.1);
    EXPECT_EQ(Running(), "starfall_trove");

    Manager().StartTrifoldOffer("First");
    // A second start is ignored while a trifold offer runs, which is why the title is still
    // "First" at the end.
    Manager().StartTrifoldOffer("Second");
    Manager().PurchaseTrifoldOffer(1);
    // The purchase of the middle slot has to survive the restart. The offer ends after 1.9 + 0.1 =
    // 2 hours, counted from its start and not from the restart.
    Restart(1.9);
    EXPECT_EQ(Running(), "starfall_trove");
    ASSERT_TRUE(Manager().TrifoldOfferAvailable());
    EXPECT_EQ(Manager().TrifoldActiveOffer()->Id, "trifold_offer_high");
    EXPECT_THAT(Manager().TrifoldActivePurchased(),
                ElementsAre(OfferPrice::Unknown, OfferPrice::DynamicPrice5, OfferPrice::Unknown));
    Pass(0.1);
    EXPECT_FALSE(Manager().TrifoldOfferAvailable());
    EXPECT_EQ(Manager().TrifoldActiveTitle(), "First");
}

TEST_F(OffersTest, KeepsTheCashOfARunningOfferToTwoDecimalsOfItsSuffix) {
    const auto cash = [] {
        // The cast to a reference throws if the second reward is not cash, so a changed catalogue
        // cannot slip by as a wrong amount.
        return dynamic_cast<CashReward&>(*Manager().ActiveOffer()->GetRewards(0)[1]).CalculatedValue;
    };
    Begin();
    // An hour of production gives 343 * 3600 = 1,234,800. It is stored as 1.23 million, so after
    // the restart 1,230,000 comes back.
    Cash().SetBaseProduction(343);
    Manager().ForceStartNextOffer();
    EXPECT_EQ(cash(), 1'234'800);
    Restart();
    EXPECT_EQ(cash(), 1'230'000);
}

TEST_F(OffersTest, AnotherAccountGetsAHistoryOfItsOwn) {
    Begin();
    Pass(1);
    // Noted before the logout, since HistoryPath then leads to the new user's history.
    const std::string formerPath = HistoryPath();
    const Json former = game.Get(formerPath);
    ASSERT_EQ(former["history"].size(), 1);

    game.Await(game.Find<Authentication::AuthenticationManager>().LogoutAsync());
    FinishLoading();
    ASSERT_NE(HistoryPath(), formerPath);
    EXPECT_EQ(Running(), "none");
    Manager().SetLevel(OfferLevel::Dolphin);
    game.Frames(10);
    // The level is stored as a number, 6 for Dolphin.
    EXPECT_EQ(game.Get(HistoryPath())["level"], 6);
    EXPECT_EQ(game.Get(HistoryPath())["history"], Json::array());
    EXPECT_EQ(game.Get(formerPath), former);
}

TEST_F(OffersTest, AHistoryThatCannotBeReadIsNotReplaced) {
    Begin();
    const std::string path = HistoryPath();
    // The only entry has an offer's id and none of its other members. In the 25 hours that follow
    // an offer would normally have started, so the unchanged text shows that nothing was written
    // over it.
    const Json damaged = Json::parse(R"({"history": [{"offer_id": "starter_pack"}]})");
    game.Set(path, damaged.dump());
    Restart(25);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Error loading offer history.")));
    EXPECT_FALSE(Manager().Initialized());
    EXPECT_EQ(game.Get(path), damaged);
}

TEST_F(OffersTest, AnOfferThatLeftTheCatalogueIsNotRunningAndNothingToPickIsLoggedOnce) {
    Begin();
    Pass(1);
    Json catalogue = game.Get(CATALOGUE);
    // The starter pack, begun after one hour, would still be running 25 hours later, but its id no
    // longer leads to an offer. The list is also empty for a new pick, which must be logged once
    // and not in every frame.
    catalogue["starter_pack"] = Json::array();
    game.Set(CATALOGUE, catalogue.dump());
    Restart(25);
    EXPECT_EQ(Running(), "none");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("offers_starter_pack is 0, but its list has 0 offers")));
}

TEST_F(OffersTest, AMalformedCatalogueIsLoggedAndTheGamePlaysOn) {
    // A pointer into the catalogue, the value put there and a part of the error expected for it. A
    // null counts as missing, and a boost takes no fraction.
    const std::tuple<const char*, Json, const char*> faults[] = {
        {"/whales", nullptr, "\"whales\" is missing"},
        {"/sorting_offer/0/rewards3", nullptr, "\"rewards3\" is missing"},
        {"/minnows/0/rewards1/0/type", "boost_3", "Unknown reward type: boost_3"},
        {"/minnows/0/rewards1/0/value", "1.5", "whole number"},
        {"/dolphins/0/period", "long", "period"}};
    const Json sound = game.Get(CATALOGUE);
    for (const auto& [member, value, reason] : faults) {
        // Every round starts from the sound catalogue, so that one fault does not hide the next.
        Json catalogue = sound;
        catalogue[Json::json_pointer(member)] = value;
        game.Set(CATALOGUE, catalogue.dump());
        Restart(25);
        EXPECT_THAT(game.TakeErrors(),
                    ElementsAre(::testing::AllOf(HasSubstr("Error loading offers."), HasSubstr(reason))));
        EXPECT_FALSE(Manager().Initialized()) << member;
    }
}

TEST_F(OffersTest, WritesEveryKindOfRewardAsItWasRead) {
    const std::string text =
        R"({"guid":"a","active":true,"shown_before":0.5,"period":2,"price1":"dynamic_offer_11","price2":null,"price3":null,)"
        R"("rewards1":[{"type":"cash","value":"1.5"},{"type":"crystals","value":"50"},{"type":"spins","value":"2"},)"
        R"({"type":"timewarp","value":"0.25"},{"type":"battle_timewarp","value":"60"},{"type":"boost_8","value":"90"}],)"
        R"("rewards2":null,"rewards3":null,"value_increase1":70,"value_increase2":0,"value_increase3":0,"single":true})";
    Json stored = JsonText::Parse(text);
    // Two members are made to differ from the expected text. The misspelt type has to be read as
    // "battle_timewarp", and the price of a slot without rewards has to be written as null.
    stored["rewards1"][4]["type"] = "battle_timewrap";
    stored["price2"] = "dynamic_offer_1";
    const OfferPointer offer = FromJson<OfferModel>(stored).ToData({}).Result();
    // The time before showing is given in hours, so 0.5 becomes 30 minutes.
    EXPECT_EQ(offer->Before, Engine::TimeSpan::FromMinutes(30));
    OfferModel written;
    written.FromData(offer).Result();
    // Both sides are parsed, so that spacing plays no part in the comparison.
    EXPECT_EQ(Json::parse(JsonText::Write(ToJson(written))), Json::parse(text));
}

TEST_F(OffersTest, ReportsThePopupNoMoreOftenThanTheCooldown) {
    Begin();
    // Nothing runs at hour 0, so nothing is reported. At hour 1 the starter pack is reported; 0.9
    // hours later the cooldown still holds, and after another 0.1 the hour is full.
    for (const auto& [hours, isReported] : {std::pair{0.0, false}, {1, true}, {0.9, false}, {0.1, true}}) {
        Pass(hours);
        // Drops the events of the time that passed, so that only those of the popup are searched.
        game.TakeEvents();
        OffersPopupTrigger::ShowPopup();
        game.Frames(5);
        EXPECT_EQ(game.TakeEvents().dump().find("starter_pack") != std::string::npos, isReported) << hours;
    }
}

TEST(TrifoldTiers, FollowTheSumAndTheDearestPurchase) {
    using enum TrifoldTier;
    // The numbers are values of OfferPrice. A single 11 gives High while 8, 8 and 2 stay at
    // Medium, so the dearest purchase counts by itself. Adding a 5 to those three leaves the
    // dearest as it was and reaches High through the sum.
    const std::pair<std::vector<int>, TrifoldTier> cases[] = {{{}, Low},     {{1, 1, -1}, Low},   {{1, 1, 5}, Medium},
                                                              {{7}, Medium}, {{8, 8, 2}, Medium}, {{8, 8, 2, 5}, High},
                                                              {{11}, High}};
    for (const auto& [products, tier] : cases) {
        OfferHistory history;
        for (const int product : products)
            history.History.push_back({.Prices = {OfferPrice(product)}});
        EXPECT_EQ(history.GetTrifoldTier(), tier) << ::testing::PrintToString(products);
    }
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
