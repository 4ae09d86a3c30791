#pragma once

#include "model/design/GameDesign.h"

#include <map>
#include <vector>

namespace QuillmereGames::Fernhollow::Initialization {

/// The construction settings, as the tables that complete the design. In the two lists of levels, entry 0 is where a
/// new player starts.
struct ConstructionResult {
    /// Reads a settings document. One that the game could not be played with is an `Engine::Error`.
    static ConstructionResult FromJson(const std::string& json);

    /// Hands the tables to the design, which then builds its islands.
    void CompleteDesign() const;

    /// By the item's index in its island, counted from 0.
    std::map<int, BigNumber> StartProduction;
    std::vector<Gameplay::OfflineTimeLevel> OfflineTime;
    std::vector<Gameplay::OfflineFractionLevel> OfflineFraction;
};

} // namespace QuillmereGames::Fernhollow::Initialization
