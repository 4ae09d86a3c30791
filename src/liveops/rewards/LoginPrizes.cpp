/*
 * Pairs each milestone and streak day with a fixed list of prizes and pays it in three steps:
 * check the status, record the claim, grant the prizes. An index outside the track throws at the
 * status check, before anything has changed.
 */
#include "liveops/rewards/LoginPrizes.h"

#include "model/state/RuntimeData.h"

namespace QuillmereGames::Fernhollow::LoginRewards {

namespace {

Prize Cash(int minutes, int flyingIcons, bool staggered) {
    return {
        .kind = Prize::Kind::ProductionMinutes, .amount = minutes, .flyingIcons = flyingIcons, .staggered = staggered};
}

Prize Boost(int multiplier) {
    return {.kind = Prize::Kind::Boost, .amount = multiplier, .flyingIcons = 1};
}

Prize Crystals(int amount, const std::string& source) {
    return {
        .kind = Prize::Kind::Crystals, .amount = amount, .flyingIcons = 10, .description = "login rewards - " + source};
}

// One icon flies for each spin.
Prize Spins(int amount) {
    return {.kind = Prize::Kind::Spins, .amount = amount, .flyingIcons = amount};
}

// content/prefabs/screens/rewards/LoginRewards.yaml pictures these two tables.
const std::array<std::vector<Prize>, LoginCalendar::MILESTONES> MILESTONE_PRIZES = {{
    {Cash(6, 5, false)},
    {Boost(4)},
    {Crystals(25, "passive")},
    {Boost(6)},
    {Boost(10)},
}};

// Indexed by streak day from 0. The order within a day is also the order of the icons in
// BottomLoginReward, so the two must change together.
const std::array<std::vector<Prize>, LoginCalendar::STREAK_DAYS> STREAK_PRIZES = {{
    {Crystals(10, "aggressive day 1")},
    {Spins(4)},
    {Boost(4)},
    {Crystals(15, "aggressive day 4")},
    {Cash(8, 8, true)},
    {Crystals(25, "aggressive day 6")},
    {Spins(4), Cash(10, 10, true), Crystals(35, "aggressive day 7"), Boost(6)},
}};

std::vector<Prize> Pay(const std::vector<Prize>& prizes) {
    for (const Prize& prize : prizes)
        prize.Grant();
    return prizes;
}

} // namespace

LoginCalendar LoginPrizes::Calendar() {
    // The calendar refers to the live record, so a claim made through it changes that record
    // directly.
    return {Runtime::RuntimeData::Instance().Rewards(), PASSIVE_CLAIM_DAYS};
}

std::vector<Prize> LoginPrizes::ClaimMilestone(int index) {
    if (Calendar().MilestoneStatus(index) != RewardStatus::Claimable)
        return {};
    // Claimed before it is paid, so a grant that throws cannot leave the milestone open to be paid
    // again.
    Calendar().ClaimPassiveReward();
    return Pay(MILESTONE_PRIZES.at(index));
}

std::vector<Prize> LoginPrizes::ClaimStreakDay(int index) {
    if (Calendar().StreakStatus(index) != RewardStatus::Claimable)
        return {};
    Calendar().ClaimAggressiveReward(index);
    return Pay(STREAK_PRIZES.at(index));
}

} // namespace QuillmereGames::Fernhollow::LoginRewards
