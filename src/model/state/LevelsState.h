#pragma once

#include "engine/base/Clock.h"

namespace QuillmereGames::Fernhollow::Runtime {

/// The saved counters and levels. In the game's current save every index lies within its table.
struct LevelsState {
    int FreeSpins = 0;
    /// -1 once the prompt is finished.
    int RateUsStep = 0;
    int OpenedBuildSet = 0;
    int GeneratorLevel = 0;
    int OfflineTimeLevel = 0;
    int OfflineProductionLevel = 0;
    /// The number of prestiges made.
    int PrestigeTime = 0;
    /// In UTC: the start of the absence that is still unpaid, or else the time of the last save.
    Engine::DateTime PreviouslyActive = Engine::Clock::UtcNow();
    int TutorialStep = 0;
    /// Into +1, +10, +100 and MAX.
    int BuildAmountIndex = 2;
    /// In UTC: the latest time that the game has seen, which a clock set back does not undo.
    Engine::DateTime LatestSeen;

    static void JsonMembers(auto& self, auto&& member) {
        member("free_spins", self.FreeSpins);
        member("rate_us_step", self.RateUsStep);
        member("opened_build_set", self.OpenedBuildSet);
        member("generator_level", self.GeneratorLevel);
        member("offline_time_level", self.OfflineTimeLevel);
        member("offline_production_level", self.OfflineProductionLevel);
        member("prestige_time", self.PrestigeTime);
        member("previously_active", self.PreviouslyActive);
        member("tutorial_step", self.TutorialStep);
        member("build_amount_index", self.BuildAmountIndex);
        member("latest_seen", self.LatestSeen);
    }
};

} // namespace QuillmereGames::Fernhollow::Runtime
