/*
 * Copies the season settings field by field between their stored form and the one the game uses,
 * keeping the order of products and levels.
 */
#include "liveops/seasonpass/SeasonGenerationSettingsModel.h"

namespace QuillmereGames::Fernhollow::SeasonPass {

Engine::Task<SeasonGenerationSettings> SeasonGenerationSettingsModel::ToData(std::any /*custom*/) {
    SeasonGenerationSettings settings;
    for (const auto& [productId, ratio] : ABSettings)
        settings.ABSettings.push_back({productId, ratio});
    for (const auto& [stars, free, premium] : Levels)
        settings.Levels.push_back({stars, {free.Type, free.Value}, {premium.Type, premium.Value}});
    co_return settings;
}

// Refills this model and returns a pointer to it, so the caller gets no new object to own. The
// lists are cleared first, or a second call would append to the old entries.
Engine::Task<Database::IDataModel<SeasonGenerationSettings>*>
SeasonGenerationSettingsModel::FromData(SeasonGenerationSettings data) {
    ABSettings.clear();
    for (const auto& [productId, ratio] : data.ABSettings)
        ABSettings.push_back({productId, ratio});
    Levels.clear();
    for (const auto& [stars, free, premium] : data.Levels)
        Levels.push_back({stars, {free.Type, free.Value}, {premium.Type, premium.Value}});
    co_return this;
}

} // namespace QuillmereGames::Fernhollow::SeasonPass
