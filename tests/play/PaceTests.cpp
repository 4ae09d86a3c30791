#include "driver/PlayTest.h"
#include "model/economy/BuildSite.h"
#include "model/economy/IslandChain.h"
#include "model/economy/Prestige.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using Gameplay::BuildSite;
using Gameplay::GameDesign;
namespace IslandChain = Gameplay::IslandChain;

/// A player who never leaves and only builds: always the item whose next stage soonest pays for itself, a stage at a
/// time on the first island and ten at a time after it, unless the next island is less than an hour's income away,
/// which is then saved for. No upgrades, boosts, ads or crystals. Time jumps from one affordable purchase to the next
/// without frames, so three weeks of play take seconds.
class Pace : public PlayTest {
protected:
    static constexpr double SAVE_FOR_ISLAND_SECONDS = 3600;

    static std::vector<BuildSite> OpenSites() {
        std::vector<BuildSite> sites;
        for (int island = 0; island < std::ssize(GameDesign::BUILD_SETS()) && IslandChain::IsUnlocked(island);
             ++island) {
            const auto design = GameDesign::BUILD_SETS().at(island);
            for (const auto& item : design->Items())
                if (BuildSite site(design, Save().Progress().GetSet(island, true), item->Id());
                    site.GetState() == Gameplay::BuildItemState::Unlocked)
                    sites.push_back(std::move(site));
        }
        return sites;
    }

    static std::optional<BuildSite> BestBuy() {
        std::optional<BuildSite> best;
        BigNumber bestPayback;
        for (BuildSite& site : OpenSites())
            if (const BigNumber payback = *site.CalculateBuildPrice(1) / site.Design().Production();
                !best || payback < bestPayback) {
                bestPayback = payback;
                best = std::move(site);
            }
        return best;
    }

    /// Whole seconds until the balance reaches `amount`.
    static double SecondsUntil(const BigNumber& amount, const BigNumber& income) {
        if (Cash().Balance() >= amount)
            return 0;
        return std::stod(((amount - Cash().Balance()) / income).ToString()) + 1;
    }

    void Wait(double seconds, const BigNumber& income) {
        Cash().Add(income * BigNumber(static_cast<std::int64_t>(seconds)));
        elapsed += seconds;
    }

    double Hours() const { return elapsed / 3600; }

    double elapsed = 0;
};

TEST_F(Pace, TheIslandsComeAtTheDesignedPace) {
    Begin();
    const BuildSite campfire = OpenSites().front();
    ASSERT_EQ(campfire.CalculateBuildPrice(100)->ToString(), "1289");
    ASSERT_TRUE(campfire.Build(Cash(), 100));

    std::vector<double> islandHours{0};
    std::optional<double> thirdItemSeconds;
    while (const auto site = BestBuy()) {
        const BigNumber income = Production::ProductionHelpers::CalculateProduction(Cash());
        const BigNumber island = IslandChain::GetNextLevelPrice();
        if (const double seconds = SecondsUntil(island, income); island > 0 && seconds < SAVE_FOR_ISLAND_SECONDS) {
            Wait(seconds, income);
            ASSERT_TRUE(IslandChain::Unlock(std::ssize(islandHours)));
            islandHours.push_back(Hours());
            continue;
        }
        const int stages = std::min(islandHours.size() == 1 ? 1 : 10, site->ProgressLeft());
        Wait(SecondsUntil(*site->CalculateBuildPrice(stages), income), income);
        ASSERT_TRUE(site->Build(Cash(), stages));
        if (!thirdItemSeconds && OpenSites().size() + Gameplay::Prestige::GetFinishedItemsCount() >= 3)
            thirdItemSeconds = elapsed;
        ASSERT_LT(Hours(), 60 * 24) << "stuck on island " << islandHours.size() - 1;
    }
    const double days = Hours() / 24;
    fmt::print("The third item after {:.0f} s, the islands after {:.1f} hours, everything after {:.1f} days\n",
               thirdItemSeconds.value_or(-1), fmt::join(islandHours, ", "), days);

    ASSERT_EQ(islandHours.size(), 6U);
    EXPECT_LT(*thirdItemSeconds, 60);
    EXPECT_THAT(islandHours[1], ::testing::AllOf(::testing::Gt(1), ::testing::Lt(3)));
    EXPECT_THAT(islandHours[5], ::testing::AllOf(::testing::Gt(12), ::testing::Lt(24)));
    EXPECT_THAT(days, ::testing::AllOf(::testing::Gt(16), ::testing::Lt(23)));
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
