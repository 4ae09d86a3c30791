#pragma once

#include "model/economy/Boost.h"

#include <vector>

namespace QuillmereGames::Fernhollow::Runtime {
struct BoostState;
}

namespace QuillmereGames::Fernhollow::Boosts {

/// The five boosts of one currency. Kinds that run side by side add up: x2 with x4 is 6.
class BoostCollection {
public:
    static void Describe(Engine::Fields<BoostCollection>& fields);

    /// Needs the currency to be registered. The collection has no boosts before this.
    void Init();

    const Currencies::Currency* Currency() const;

    /// Null when no boost has that multiplier.
    const Boost* BoostWithId(unsigned id) const;

    /// What production is multiplied by: the sum of the running multipliers, or 1.0 when none runs.
    Engine::Decimal Combined() const;
    /// The same sum, but 0 when none runs.
    Engine::Decimal CombinedCount() const;

    /// The running boost that ends last, the first in the save on a tie. False, null and a zero state when none runs.
    bool LongestActiveBoost(const Boost*& boost, Runtime::BoostState& state) const;

private:
    std::string _currency;
    Boost _boost2, _boost4, _boost6, _boost8, _boost10;
    std::vector<Boost> all;
};

} // namespace QuillmereGames::Fernhollow::Boosts
