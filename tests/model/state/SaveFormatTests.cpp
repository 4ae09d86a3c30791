/*
 * Pins down the JSON text of a save: what is written, what is read back and what is refused. Texts
 * go through `Read`, after which the state is inspected or a `FormatError` is expected. Three
 * outcomes are told apart: absent members and sections get defaults, indexes above the design's
 * limits are clamped, and contradictory, misshapen or impossible values are refused. Those limits
 * exist once `InitDesign` has run, so the tests that rely on them call it first.
 */
#include "model/state/SaveReader.h"
#include "model/state/SaveTest.h"
#include "support/TimeZone.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Runtime {

namespace {

class SaveFormat : public Testing::SaveTest {
protected:
    static std::shared_ptr<RuntimeModel> Read(const std::string& text) { return ReadSave(JsonText::Parse(text)); }
};

// Holds what a careless conversion would lose: 42 digits before a decimal point, a prestige of
// 1.30, quarter seconds, a span of more than a day, times with an offset, with Z and with no zone,
// and keys that are not in ascending order.
constexpr const char* PLAYED_GAME = R"({
  "boosts": {"last_free_boost_activation_time": "2026-03-01T07:00:00-05:00", "boosts": [{"Key": "cash", "Value": [
    {"id": 4, "count": 3, "state": {"duration": "1.00:30:00", "start_time": "2026-03-01T12:00:00.25Z",
                                    "expiration_date": "2026-03-02T12:30:00.25Z"}},
    {"id": 2, "count": 0, "state": {"duration": "00:00:00", "start_time": "0001-01-01T00:00:00",
                                    "expiration_date": "0001-01-01T00:00:00"}}]}]},
  "levels": {"free_spins": 1, "rate_us_step": -1, "opened_build_set": 2, "generator_level": 3, "offline_time_level": 4,
    "offline_production_level": 5, "prestige_time": 6, "previously_active": "2026-03-02T11:00:00Z", "tutorial_step": 5,
    "build_amount_index": 3, "latest_seen": "2026-03-02T11:30:00Z"},
  "timewarps": {"last_free_timewarp_activation_time": "0001-01-01T00:00:00"},
  "currencies": {"crystals": 7, "currencies": [
    {"Key": "cash", "Value": {"balance": "123456789012345678901234567890123456789012.5", "production": "1", "prestige": 1.30}},
    {"Key": "acorns", "Value": {"balance": "0", "production": "0.25", "prestige": 1.0}}]},
  "progress": {"build_sets": [{"Key": 2, "Value": "1:200,0,3:1,0,6"}, {"Key": 0, "Value": "0:1,2,3:0,0,0"}]},
  "purchases": {"purchases_count": 2, "starter_pack_activated": true, "starter_pack_purchased": false,
    "starter_pack_started": "2026-03-01T00:00:00Z", "starter_pack_cash": "99.99", "facebook_opened": true,
    "facebook_claimed": false, "daily_offer_started": "0001-01-01T00:00:00", "daily_offer_claimed": false,
    "remove_ads_purchased": true},
  "rewards": {"passive_day": 3, "passive_claimed": 1, "aggressive_day": 2,
    "aggressive_claimed_days": [true, true, false, false, false, false, false],
    "previous_claim_time": "2026-03-01T20:00:00-05:00", "previous_check_time": "2026-03-02T01:00:00Z"}})";

TEST_F(SaveFormat, ASaveSurvivesTheRoundTripThroughTheCloudUnchanged) {
    // On these dates, before daylight saving begins, New York is at -05:00, the offset of the
    // local times in the text.
    const Testing::TimeZone zone(Testing::TimeZone::NEW_YORK);
    // `InitDesign` is not called: its offline tables end at level 2, so the saved levels 4 and 5
    // would be clamped and the texts would differ.
    Await(Db().Set(*Read(PLAYED_GAME), Database::DatabaseSettings("save")));
    EXPECT_EQ(Cloud().ReadNow("save"), JsonText::Write(JsonText::Parse(PLAYED_GAME)));
}

TEST_F(SaveFormat, AmountsAreCutToTwoDecimalsAndANewRecordHasPrestigeOnePointZero) {
    CurrencyState state;
    // Cut, not rounded: 12.3456 is written as 12.34, where rounding would give 12.35.
    state.SetBalance("cash", BigNumber::Parse("12.3456"));
    // Asking about a currency without a record gives 1 and makes no record, as the text below has
    // cash alone.
    EXPECT_EQ(state.GetProduction("other"), 1);
    EXPECT_EQ(
        JsonText::Write(ToJson(state)),
        R"({"crystals":10,"currencies":[{"Key":"cash","Value":{"balance":"12.34","production":"1","prestige":1.0}}]})");
}

TEST_F(SaveFormat, MissingMembersAreZeroAndMissingSectionsAreNew) {
    // In a section that is present an absent count is 0, so crystals are 0 and not the 10 of a new
    // game; a section that is absent or null is built anew. In the list the stray 3 is skipped,
    // "note" is ignored, and "Value" may come before "Key".
    const auto save = Read(R"({"levels": {"unknown": [1]}, "boosts": null,
        "currencies": {"currencies": [3, {"Value": {"balance": "5", "prestige": 1}, "note": 1, "Key": "cash"},
                                      {"Key": "empty"}]}})");
    EXPECT_EQ(save->Levels->BuildAmountIndex, 0);
    EXPECT_EQ(save->Levels->PreviouslyActive, Engine::DateTime::MIN);
    EXPECT_EQ(save->Currencies->Crystals, 0);
    EXPECT_EQ(save->Currencies->GetBalance("cash"), 5);
    // Cash has a value that lacks a production, which reads as 0. "empty" has no value at all and
    // gets a new record, whose production is 1.
    EXPECT_EQ(save->Currencies->GetProduction("cash"), 0);
    EXPECT_EQ(save->Currencies->GetProduction("empty"), 1);
    ASSERT_TRUE(save->Boosts && save->Timewarps && save->Progress && save->Purchases && save->Rewards);
    EXPECT_EQ(save->Rewards->AggressiveClaimedDays, std::vector<bool>(7, true));
}

TEST_F(SaveFormat, WhatDoesNotFitTheDesignIsClamped) {
    InitDesign();
    // Levels are indexes: three offline levels allow 0 to 2, so a saved 3 becomes 2, while a 0 is
    // kept.
    const auto save = Read(R"({
        "levels": {"opened_build_set": 6, "generator_level": 99, "offline_time_level": 3, "offline_production_level": 0,
                   "build_amount_index": 4},
        "rewards": {"aggressive_day": 7, "aggressive_claimed_days": [false]},
        "progress": {"build_sets": [{"Key": 0, "Value": "1:999999,0,8:7"}, {"Key": 1, "Value": null},
                                    {"Key": 2, "Value": "1:2"}]}})");
    const LevelsState& levels = *save->Levels;
    EXPECT_THAT((std::vector{levels.OpenedBuildSet, levels.GeneratorLevel, levels.OfflineTimeLevel,
                             levels.OfflineProductionLevel, levels.BuildAmountIndex, save->Rewards->AggressiveDay}),
                testing::ElementsAre(5, 18, 2, 0, 3, 6));
    EXPECT_EQ(save->Rewards->AggressiveClaimedDays.size(), 7u);

    // The second part of "1:999999,0,8:7" lists stages and the third upgrades. 999999 falls to the
    // item's number of stages and 7 to 6, and both lists are filled up with zeros to 22 items.
    std::vector<int> stages{Gameplay::GameDesign::BUILD_SETS()[0]->Items()[0]->StagesCount(), 0, 8}, upgrades{6};
    stages.resize(22);
    upgrades.resize(22);
    EXPECT_EQ(save->Progress->GetSet(0, false)->ItemsProgress, stages);
    EXPECT_EQ(save->Progress->GetSet(0, false)->ItemsUpgrade, upgrades);
    EXPECT_EQ(save->Progress->GetSet(1, false), nullptr);
    // The null value and the text of two parts made no set, so set 0 is alone. This is counted
    // before `GetSet(2, true)` asks for a missing set to be made.
    EXPECT_EQ(save->Progress->BuildSets.size(), 1u);
    EXPECT_EQ(save->Progress->GetSet(2, true)->ItemsUpgrade, std::vector<int>(22));
    EXPECT_ANY_THROW(save->Progress->GetSet(6, true));
}

TEST_F(SaveFormat, WhatHasNoPlainMeaningIsUnreadable) {
    InitDesign();
    // An empty object is refused although a single section is enough, and a repeated member or key
    // is refused even where both copies agree. Key 6 is past the last set, 5; clamping it, as is
    // done with opened_build_set, would credit the progress to another set.
    for (const char* text :
         {R"("save")", R"({})", R"({"levels": 3})", R"({"levels": {"free_spins": 1.5}})",
          R"({"levels": {"previously_active": "yesterday"}})", R"({"purchases": {"starter_pack_cash": 5}})",
          R"({"purchases": {"starter_pack_cash": ""}})", R"({"progress": {"build_sets": {"0": "1:1:1"}}})",
          R"({"progress": {"build_sets": [{"Key": 0, "Value": "1:1,:1"}]}})",
          R"({"progress": {"build_sets": [{"Key": 6, "Value": "1:1:1"}]}})",
          R"({"progress": {"build_sets": [{"Value": "1:1:1"}]}})",
          R"({"progress": {"build_sets": [{"Key": 0}, {"Key": 0}]}})",
          R"({"progress": {"build_sets": [{"Key": 0, "more": []}]}})",
          R"({"currencies": {"crystals": 5, "crystals": 10}})", R"({"levels": {}, "levels": {}})",
          R"({"currencies": {"currencies": [{"Key": "cash", "Key": "cash"}]}})",
          R"({"currencies": {"currencies": [{"Key": "cash"}, {"Key": "acorns"}, {"Key": "cash"}]}})"})
        EXPECT_THROW(Read(text), Engine::FormatError) << text;
}

TEST_F(SaveFormat, ValuesThatTheGameNeverWritesAreUnreadable) {
    InitDesign();
    const auto cash = [](const std::string& values) {
        return R"({"currencies": {"currencies": [{"Key": "cash", "Value": {)" + values + "}}]}}";
    };
    EXPECT_NO_THROW(Read(cash(R"("balance": "0", "production": "0", "prestige": 1.0)")));
    // A balance alone is refused because the missing prestige reads as 0, which is below 1. The
    // long prestige is above 1, so its value alone would pass; its length is what fails.
    for (const std::string& text :
         {cash(R"("balance": "-990000", "production": "1", "prestige": 1.0)"),
          cash(R"("balance": "5", "production": "-3000", "prestige": 1.0)"),
          cash(R"("balance": "5", "production": "1", "prestige": 0.99)"), cash(R"("balance": "5")"),
          cash(R"("balance": ")" + std::string(100'000, '9') + R"(", "prestige": 1.0)"),
          cash(R"("balance": "5", "prestige": 1.)" + std::string(100'000, '0') + "1"),
          std::string(R"({"purchases": {"starter_pack_cash": "-5"}})")})
        EXPECT_THROW(Read(text), Engine::FormatError) << text.substr(0, 100);
}

TEST_F(SaveFormat, CountsBelowWhatTheGameWritesOrPastTheirTypeAreUnreadable) {
    InitDesign();
    const std::pair<const char*, const char*> members[] = {
        {"currencies", "crystals"},       {"levels", "free_spins"},         {"levels", "prestige_time"},
        {"levels", "tutorial_step"},      {"levels", "opened_build_set"},   {"levels", "generator_level"},
        {"levels", "build_amount_index"}, {"purchases", "purchases_count"}, {"rewards", "passive_day"},
        {"rewards", "passive_claimed"}};
    // 2147483648 is one past a 32-bit int and 9223372036854775808 one past a 64-bit one. Clamping
    // is for counts that fit their type: opened_build_set 6 becomes 5, but these must not wrap
    // round to some other number.
    for (const auto& [section, member] : members)
        for (const char* count : {"-1", "2147483648", "9223372036854775808"}) {
            const std::string text = fmt::format(R"({{"{}": {{"{}": {}}}}})", section, member, count);
            EXPECT_THROW(Read(text), Engine::FormatError) << text;
        }
    // For these two members -1 is a proper value, and the refusals start at -2.
    const auto crystals = Read(R"({"currencies": {"crystals": 2147483647}, "levels": {"rate_us_step": -1},
                                   "rewards": {"aggressive_day": -1}})");
    EXPECT_EQ(crystals->Currencies->Crystals, INT_MAX);
    for (const char* text : {R"({"levels": {"rate_us_step": -2}})", R"({"rewards": {"aggressive_day": -2}})",
                             R"({"progress": {"build_sets": [{"Key": 0, "Value": "1:-5:0"}]}})",
                             R"({"progress": {"build_sets": [{"Key": 0, "Value": "1:0:-1"}]}})",
                             R"({"boosts": {"boosts": [{"Key": "cash", "Value": [{"id": 2, "count": -1}]}]}})",
                             R"({"boosts": {"boosts": [{"Key": "cash", "Value": [{"id": 2, "count": 4294967296}]}]}})"})
        EXPECT_THROW(Read(text), Engine::FormatError) << text;
}

TEST(SavedBoosts, OnlyWritingOrAskingForTheStateMakesASlot) {
    BoostsState boosts;
    EXPECT_EQ(boosts.GetAmount("cash", 2), 0u);
    EXPECT_FALSE(boosts.Remove("cash", 2));
    EXPECT_TRUE(boosts.GetCurrencyBoosts("cash").empty());
    EXPECT_TRUE(boosts.Boosts().empty());

    // `TryGetActive` makes a slot for id 4 even as it answers `Useless`. Slots keep the order in
    // which they were made, so 4 stays ahead of the 2 added next.
    EXPECT_EQ(boosts.TryGetActive("cash", 4), BoostState::Useless);
    boosts.Add("cash", 2);
    EXPECT_EQ(boosts.GetCurrencyBoosts("cash").begin()->first, 4u);
    EXPECT_TRUE(boosts.Remove("cash", 2));
    EXPECT_FALSE(boosts.Remove("cash", 2));

    boosts.SetAmount("cash", 2, UINT32_MAX);
    // At the largest count one more changes nothing, where wrapping round would leave 0.
    boosts.Add("cash", 2);
    EXPECT_EQ(boosts.GetAmount("cash", 2), UINT32_MAX);
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Runtime
