#pragma once

#include "model/design/BuildSetDesign.h"

#include <optional>

namespace QuillmereGames::Fernhollow::Runtime {
struct BuildSetProgress;
}

namespace QuillmereGames::Fernhollow::Currencies {
class Currency;
}

namespace QuillmereGames::Fernhollow::Gameplay {

enum class BuildItemState { Locked, Unlocked, Finished };

/// One item of an island together with the player's progress on it: what its next stages cost, and buying them.
class BuildSite {
public:
    BuildSite(std::shared_ptr<const BuildSetDesign> island, std::shared_ptr<Runtime::BuildSetProgress> record, int id)
        : island(std::move(island)), record(std::move(record)), design(this->island->Items().at(id).get()) {}

    const BuildSetItemDesign& Design() const { return *design; }
    Runtime::BuildSetProgress& Record() const { return *record; }
    int IslandId() const { return island->Id(); }

    int Progress() const;
    int MaxProgress() const { return design->StagesCount(); }
    int ProgressLeft() const { return MaxProgress() - Progress(); }
    bool Finished() const { return ProgressLeft() <= 0; }

    bool IsMet(const ItemRequirement& requirement) const;
    bool RequirementsMet() const;
    BuildItemState GetState() const;

    /// How many of the next stages `balance` pays for, but at least one.
    int GetStepsAvailable(const BigNumber& balance) const;

    /// The price of the next `amount` stages, or of as many as are left. Nothing, and an error line, when the design
    /// has no price for one of them.
    std::optional<BigNumber> CalculateBuildPrice(int amount) const;

    /// Income per second before upgrades, prestige and boosts: of `amount` more stages, and of those that stand.
    BigNumber CalculateAddedBuildProduction(int amount) const;
    BigNumber CalculateBuildProduction() const { return design->Production() * Progress(); }

    /// Pays for and builds the next `amount` stages. False, with nothing changed, unless the item is unlocked and the
    /// balance covers the price.
    bool Build(const Currencies::Currency& cash, int amount) const;

private:
    std::shared_ptr<const BuildSetDesign> island;
    std::shared_ptr<Runtime::BuildSetProgress> record;
    const BuildSetItemDesign* design;
};

} // namespace QuillmereGames::Fernhollow::Gameplay
