#pragma once

#include "engine/async/Task.h"
#include "engine/base/Services.h"
#include "engine/base/WeightedChoice.h"
#include "liveops/seasonpass/Season.h"
#include "liveops/seasonpass/SeasonGenerationSettings.h"

namespace QuillmereGames::Fernhollow::SeasonPass {

/// Reads the season settings from the cloud, and makes new seasons from them.
class SeasonPassGenerator {
public:
    static constexpr const char* SEASON_DATA_PATH = "season_pass";

    static SeasonPassGenerator& Instance() { return Engine::GameLocal<SeasonPassGenerator>(); }

    /// A failed read is logged and gives the built-in settings. A repeated product or a negative ratio fails.
    Engine::Task<> Init();

    /// A season that starts now. It fails before `Init`, without levels or a product to draw, and on a bad prize.
    Season Generate() const;
    static std::shared_ptr<SeasonPrize> GenerateSeasonPrize(const SeasonGenerationLevel& level,
                                                            const SeasonGenerationPrize& prizeSettings);

private:
    static Engine::Task<SeasonGenerationSettings> FetchSettings();

    SeasonGenerationSettings settings;
    Engine::WeightedChoice<std::string> premiumProducts;
};

} // namespace QuillmereGames::Fernhollow::SeasonPass
