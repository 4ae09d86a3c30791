#pragma once

#include "foundations/BigNumber.h"

namespace QuillmereGames::Fernhollow::Currencies {
class Currency;
}

namespace QuillmereGames::Fernhollow::Gameplay {

class BuildSite;

/// One ladder of upgrade levels as it stands in the saved game right now. Make one for each use; do not keep it.
class Upgrade {
public:
    static Upgrade OfGenerator();
    static Upgrade OfOfflineTime();
    static Upgrade OfOfflineRate();
    static Upgrade OfItem(const BuildSite& site);

    int Level() const { return *level < lastLevel ? *level : lastLevel; }
    int NextLevel() const { return Completed() ? lastLevel : *level + 1; }
    bool Completed() const { return *level >= lastLevel; }
    const BigNumber& NextPrice() const { return nextPrice; }

    /// The next level is had for cash, or else for a rewarded ad; a completed ladder has neither.
    bool CostsCash() const { return !Completed() && nextPrice > 0; }
    bool CostsAd() const { return !Completed() && nextPrice <= 0; }

    /// Each takes the next level if it is of that kind, and says whether it did.
    bool Buy(const Currencies::Currency& cash) &&;
    bool GrantForAd() &&;

private:
    Upgrade(int& level, int lastLevel) : level(&level), lastLevel(lastLevel) {}

    template <class Table>
    static Upgrade OfTable(int& level, const Table& table);

    int* level;
    int lastLevel;
    BigNumber nextPrice;
};

} // namespace QuillmereGames::Fernhollow::Gameplay
