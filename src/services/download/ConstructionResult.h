#pragma once

#include "engine/base/TimeSpan.h"
#include "foundations/BigNumber.h"

#include <map>
#include <vector>

namespace QuillmereGames::Fernhollow::Initialization {

/// The construction settings, as the tables that complete the design. In the two lists of levels, entry 0 is where a
/// new player starts, and each entry pairs the price of reaching the level with its value.
struct ConstructionResult {
    /// Reads a settings document. One that the game could not be played with is a `FormatError`.
    static ConstructionResult FromJson(const std::string& json);

    /// By the item's index in its island, counted from 0.
    std::map<int, BigNumber> StartProduction;
    std::vector<std::pair<BigNumber, Engine::TimeSpan>> OfflineTime;
    std::vector<std::pair<BigNumber, Engine::Decimal>> OfflineFraction;
};

} // namespace QuillmereGames::Fernhollow::Initialization
