#pragma once

#include <string>
#include <vector>

namespace QuillmereGames::Fernhollow::SeasonPass {

/// A premium product, and its weight in a season's draw.
struct PremiumABSetting {
    std::string ProductId;
    int Ratio = 0;
};

/// The texts that `SeasonPrize::Parse` reads.
struct SeasonGenerationPrize {
    std::string Type;
    std::string Value;
};

struct SeasonGenerationLevel {
    /// A threshold on all the player's stars, not a step from the level before.
    int Stars = 0;
    SeasonGenerationPrize Prize;
    SeasonGenerationPrize PremiumPrize;
};

/// What new seasons are made from.
struct SeasonGenerationSettings {
    /// For when the cloud's settings cannot be had.
    static SeasonGenerationSettings Default();

    std::vector<PremiumABSetting> ABSettings;
    std::vector<SeasonGenerationLevel> Levels;
};

} // namespace QuillmereGames::Fernhollow::SeasonPass
