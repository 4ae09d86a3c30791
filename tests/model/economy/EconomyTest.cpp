/*
 * Tests the economy on a new save: cash, crystals, boosts, and production both while playing and
 * while away. The fixture creates the managers, loads the save and then initializes the
 * controllers, which work on that save. Tests set progress, boosts or the clock directly and check
 * balances and computed income. Boost periods are stored in the save as a start and a duration, so
 * moving the clock is enough to make them expire.
 */
#include "analytics/AnalyticsTest.h"
#include "model/design/GameDesign.h"
#include "model/economy/BoostHelpers.h"
#include "model/economy/BoostsController.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"
#include "model/state/RuntimeData.h"
#include "support/Amounts.h"
#include "support/TimeZone.h"

#include <gmock/gmock.h>

#include <climits>

namespace QuillmereGames::Fernhollow {

namespace {

using Boosts::BoostHelpers;
using Currencies::CrystalsController;
using Currencies::CurrencyController;
using Engine::Clock;
using Engine::Decimal;
using Engine::TimeSpan;
using Gameplay::GameDesign;
using Production::ProductionHelpers;
using testing::ElementsAre;

/// The game's own economy on a new save, with an offline cap of one hour at half the rate.
class EconomyTest : public Testing::AnalyticsTest {
protected:
    // The offline tables are filled with a single entry for level 0, and Decimal(5, 1) is 5 with
    // one decimal place, 0.5. The save must be loaded before the controllers are initialized, and
    // its timer is off so that saves do not happen by themselves during a test.
    EconomyTest() {
        GameDesign::InitOfflineTime({{0, TimeSpan::FromHours(1)}});
        GameDesign::InitOfflineFraction({{0, Decimal(5, 1)}});
        Create("prefab: prefabs/managers/Economy.yaml");
        Create("RuntimeData: {}");
        Save().SetUserId("player");
        Save().SetSaveTimerEnabled(false);
        Await(Save().Init());
        Await(CrystalsController::Instance().Init());
        Await(CurrencyController::Instance().Init());
        Frames(2);
    }

    static Runtime::RuntimeData& Save() { return Runtime::RuntimeData::Instance(); }
    static const Currencies::Currency& Cash() { return CurrencyController::Instance().Cash(); }
    static const Boosts::BoostCollection& CashBoosts() { return Boosts::BoostsController::Instance()->Cash(); }

    // The period begins now, so a negative number of seconds gives a boost that has already
    // expired.
    static void SetRunning(unsigned id, double seconds) {
        Save().Boosts().SetActive(Cash().Id(), id, {TimeSpan::FromSeconds(seconds), Clock::UtcNow()});
    }
};

TEST_F(EconomyTest, CashCanBeSpentDownToZeroAndNoFurther) {
    EXPECT_EQ(Cash().Balance(), 1500);
    // This is 1500.0001, just above the balance: the amount is compared exactly, not after
    // rounding to 1500.
    EXPECT_FALSE(Cash().Spend(Decimal(15'000'001, 4)));
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't spend more than user has."));
    EXPECT_TRUE(Cash().Spend(1500));
    Cash().Add("2K");
    EXPECT_EQ(Cash().Balance(), 2000);
}

TEST_F(EconomyTest, ASecondInitLeavesTheCashRegisteredOnce) {
    auto& controller = CurrencyController::Instance();
    Await(controller.Init());
    EXPECT_THAT(controller.Currencies(), ElementsAre(&Cash()));
    EXPECT_EQ(controller.GetCurrency("gold"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("No currency with name gold"));
}

TEST_F(EconomyTest, CrystalsReportAcceptedChangesAndSaturate) {
    auto& crystals = CrystalsController::Instance();
    crystals.AddCrystals(5, "gift");
    EXPECT_FALSE(crystals.SpendCrystals(16, "too dear"));
    EXPECT_TRUE(crystals.SpendCrystals(15, "boost"));
    EXPECT_EQ(crystals.Balance(), 0);
    // A new save has 10 crystals. The reported balance is the one before the change: 10 when 5 are
    // added, 15 when 15 are spent. The refused spending of 16 leaves no event.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("app crystals_add balance='10' amount='5' description='gift'", testing::_,
                            "app crystals_spend balance='15' amount='15' description='boost'", testing::_));

    // Adding 5 to one below the largest int stops at the limit instead of wrapping to a negative
    // balance.
    crystals.SetCrystals(INT_MAX - 1);
    crystals.AddCrystals(5, "gift");
    EXPECT_EQ(crystals.Balance(), INT_MAX);
    // INT_MIN has no positive counterpart in int, so turning this spending into an addition must
    // not be done by plain negation. The result stays at the limit.
    crystals.SpendCrystals(INT_MIN, "refund");
    EXPECT_EQ(crystals.Balance(), INT_MAX);
}

TEST_F(EconomyTest, UsingABoostStartsOrLengthensItsPeriod) {
    const Testing::TimeZone zone(Testing::TimeZone::NEW_YORK);
    const Boosts::Boost* boost = CashBoosts().BoostWithId(2);
    // None is owned yet, so the use fails and must not touch the activation time.
    EXPECT_FALSE(BoostHelpers::Use(boost));
    EXPECT_EQ(Save().Boosts().LastFreeBoostActivationTime, Engine::DateTime::MIN);

    for (int count = 0; count < 3; ++count)
        BoostHelpers::Add(boost);
    const Engine::DateTime start = Clock::UtcNow();
    EXPECT_TRUE(BoostHelpers::Use(boost));
    // The activation time is kept in local time, five hours behind UTC in New York here, while the
    // boost's own start is in UTC. The two must not be compared directly.
    EXPECT_EQ(Save().Boosts().LastFreeBoostActivationTime, start - TimeSpan::FromHours(5));

    Runtime::BoostState state;
    Clock::Advance(TimeSpan::FromMinutes(2));
    BoostHelpers::Use(boost);
    EXPECT_TRUE(BoostHelpers::IsActive(boost, state));
    // The second use, two minutes in, keeps the original start and doubles the duration, so no
    // remaining time is lost.
    EXPECT_EQ(state, (Runtime::BoostState{boost->Duration() * 2, start}));

    // Stops exactly at the expiration date, which no longer counts as active. The next use then
    // begins a new period with a single duration instead of lengthening the old one.
    Clock::Advance(state.ExpirationDate() - Clock::UtcNow());
    EXPECT_FALSE(BoostHelpers::IsActive(boost));
    BoostHelpers::Use(boost);
    BoostHelpers::IsActive(boost, state);
    EXPECT_EQ(state, (Runtime::BoostState{boost->Duration(), Clock::UtcNow()}));
    EXPECT_EQ(BoostHelpers::Amount(boost), 0u);

    EXPECT_FALSE(BoostHelpers::IsActive(CashBoosts().BoostWithId(3)));
    EXPECT_THROW(BoostHelpers::Add(CashBoosts().BoostWithId(3)), Engine::NullReferenceError);
}

TEST_F(EconomyTest, RunningBoostsAddUpAndTheFirstSlotWinsATie) {
    const auto longest = [] {
        const Boosts::Boost* boost = nullptr;
        Runtime::BoostState state;
        return CashBoosts().LongestActiveBoost(boost, state) ? boost->Id() : 0;
    };
    EXPECT_EQ(longest(), 0u);
    EXPECT_EQ(CashBoosts().CombinedCount(), 0);

    SetRunning(4, 60);
    SetRunning(2, 60);
    // Boost 7 runs longest of the three, yet it is neither reported as the longest nor counted.
    SetRunning(7, 600);
    EXPECT_EQ(longest(), 4u);
    SetRunning(2, 61);
    // At 60 seconds each, boost 4 won the tie; one more second is enough for boost 2 to take over.
    EXPECT_EQ(longest(), 2u);
    // Multipliers are added, not multiplied: 2 + 4 is 6, not 8. With prestige the production below
    // is 100 * 1.06 * 6 = 636, and once both have expired it is 106.
    EXPECT_EQ(CashBoosts().CombinedCount(), 6);

    Cash().SetBaseProduction(100);
    ProductionHelpers::SetPrestige(Cash(), Decimal(106, 2));
    EXPECT_EQ(ProductionHelpers::CalculateBoostedProduction(Cash()), 636);
    Clock::Advance(TimeSpan::FromSeconds(61));
    EXPECT_EQ(ProductionHelpers::CalculateBoostedProduction(Cash()), 106);
}

TEST_F(EconomyTest, EverySecondIsPaidOnceHoweverTheFramesFall) {
    Cash().SetBaseProduction(10);
    // The frames add up to 30.3 seconds, which pays 30 whole seconds at 10. The extra frame keeps
    // the total clear of the 30-second edge, where 0.3 is not exact in binary.
    for (int frame = 0; frame < 101; ++frame)
        application->Frame(0.3);
    EXPECT_EQ(Cash().Balance(), 1500 + 300);
}

TEST_F(EconomyTest, BaseProductionAddsUpAllIslandsWithTheirUpgrades) {
    std::map<int, BigNumber> production;
    for (int item = 0; item < 22; ++item)
        production[item] = 5;
    Gameplay::BuildSetDesign::SetStartProduction(production);
    GameDesign::InitBuildSets();

    const auto first = Save().Progress().GetSet(0, true);
    first->SetItemProgress(0, 200);
    first->SetItemUpgrade(0, 2);
    ProductionHelpers::UpdateBaseProduction(Cash());
    // 200 * 5 is 1000, and upgrade 2 adds a tenth.
    EXPECT_EQ(Cash().BaseProduction(), 1100);

    const auto second = Save().Progress().GetSet(1, true);
    second->SetItemProgress(21, 2);
    // An upgrade far beyond the six an item has must not read past the table. The factor 3 below
    // is 2 stages times 1.5.
    second->SetItemUpgrade(21, 99);
    ProductionHelpers::UpdateBaseProduction(Cash());
    EXPECT_EQ(Cash().BaseProduction(), 1100 + GameDesign::BUILD_SETS()[1]->Items()[21]->Production() * 3);
}

TEST_F(EconomyTest, PrestigeCountsForTimeWarpsButNotForSpansOrTaps) {
    Cash().SetBaseProduction(10);
    ProductionHelpers::SetPrestige(Cash(), 2);
    EXPECT_EQ(ProductionHelpers::CalculateTimewarp(Cash(), 3600), 72000);
    // The fraction counts: 10 * 2 * 1.5 is 30. The span below keeps its half second too, but not
    // the prestige: 3600.5 * 10 is 36005.
    EXPECT_EQ(ProductionHelpers::CalculateTimewarp(Cash(), 1.5f), 30);
    ProductionHelpers::AddBasedOnTime(Cash(), TimeSpan::FromSeconds(3600.5));
    EXPECT_EQ(Cash().Balance(), 1500 + 36005);

    // A level beyond the table uses its last entry, and the prestige of 2 does not double the
    // income per tap.
    Save().Levels().GeneratorLevel = 99;
    EXPECT_EQ(ProductionHelpers::CalculateGeneratorProduction(Cash()),
              BigNumber(GameDesign::CURRENCY_GENERATOR.back().incomePerTap));
}

TEST_F(EconomyTest, OfflineIncomeIsCappedAndCountsEachBoostUntilItEnds) {
    // Income is 10 a second at half rate, so 5. The cap leaves 3600 of 5430 seconds, or 18000.
    // With two boosts, 1800 seconds at 2 + 4 and 1800 at 2 give 54000 + 18000. A boost ending
    // after 10.5 of 100 seconds splits them into 10.5 and 89.5, each rounded down to 10 and 89.
    const struct {
        const char* name;
        double secondsAway;
        std::map<unsigned, double> boostSeconds;
        int income;
    } cases[] = {
        {"capped", 5430, {}, 18000},
        {"whole seconds", 59.9, {}, 295},
        {"clock set back", -500, {{2, 100}}, 0},
        {"expired before", 100, {{2, -10}}, 500},
        {"x2 throughout, x4 for half", 7200, {{2, 9000}, {4, 1800}}, 72000},
        {"each span rounds down", 100, {{4, 10.5}}, (4 * 10 + 89) * 5},
        {"unknown kind", 100, {{7, 50}}, 500},
    };
    Cash().SetBaseProduction(10);
    // Neither 9 nor -1 is in the tables, which hold only level 0. Both must resolve to that entry.
    Save().Levels().OfflineTimeLevel = 9;
    Save().Levels().OfflineProductionLevel = -1;
    for (const auto& row : cases) {
        // Clears the previous row's boosts, some of which would still be running when this row
        // starts.
        Save().Boosts() = {};
        for (const auto& [id, seconds] : row.boostSeconds)
            SetRunning(id, seconds);
        const Engine::DateTime from = Clock::UtcNow();
        Clock::Advance(TimeSpan::FromSeconds(row.secondsAway));
        EXPECT_EQ(ProductionHelpers::CalculateOfflineIncome(Cash(), from), row.income) << row.name;
    }
}

} // namespace

} // namespace QuillmereGames::Fernhollow
