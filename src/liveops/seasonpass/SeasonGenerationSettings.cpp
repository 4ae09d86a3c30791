/*
 * Builds the fallback settings for new seasons in code: three premium products of equal weight, so
 * each has one chance in three, and fourteen levels.
 */
#include "liveops/seasonpass/SeasonGenerationSettings.h"

namespace QuillmereGames::Fernhollow::SeasonPass {

SeasonGenerationSettings SeasonGenerationSettings::Default() {
    SeasonGenerationSettings settings;
    settings.ABSettings = {{"season_pass_0", 1}, {"season_pass_1", 1}, {"season_pass_2", 1}};
    // Each row is the stars, the free prize and the premium prize. Rows with equal stars are
    // reached together: at 10 stars a player has reached the first eight levels.
    settings.Levels = {
        {1, {"timewarp", "180"}, {"timewarp", "540"}},
        {2, {"boost", "2;60"}, {"boost", "2;180"}},
        {3, {"spins", "1"}, {"gems", "6"}},
        {5, {"timewarp", "540"}, {"timewarp", "1600"}},
        {7, {"boost", "2;30"}, {"boost", "2;90"}},
        {10, {"spins", "3"}, {"gems", "9"}},
        {10, {"timewarp", "180"}, {"timewarp", "540"}},
        {10, {"boost", "2;90"}, {"boost", "2;270"}},
        {15, {"spins", "1"}, {"gems", "6"}},
        {15, {"timewarp", "360"}, {"timewarp", "1000"}},
        {15, {"boost", "2;30"}, {"boost", "2;90"}},
        {15, {"timewarp", "540"}, {"timewarp", "1600"}},
        {20, {"spins", "1"}, {"gems", "6"}},
        {20, {"timewarp", "900"}, {"timewarp", "1800"}},
    };
    return settings;
}

} // namespace QuillmereGames::Fernhollow::SeasonPass
