/*
 * Loads the season settings and builds new seasons from them. `Init` fills the settings and the
 * weighted table of premium products, and both must be in place before `Generate` draws a product
 * and turns the levels into two parallel tracks.
 */
#include "liveops/seasonpass/SeasonPassGenerator.h"

#include "engine/async/Waits.h"
#include "foundations/Logger.h"
#include "liveops/seasonpass/SeasonGenerationSettingsModel.h"
#include "services/database/DatabaseManager.h"

namespace QuillmereGames::Fernhollow::SeasonPass {

Engine::Task<> SeasonPassGenerator::Init() {
    settings = co_await FetchSettings();
    // The table starts afresh, because a second `Init` would otherwise add the same products
    // again, and a repeated product fails.
    premiumProducts = {};
    for (const PremiumABSetting& product : settings.ABSettings)
        premiumProducts.Add(product.ProductId, product.Ratio);
}

Engine::Task<SeasonGenerationSettings> SeasonPassGenerator::FetchSettings() {
    // The read continues on a worker thread, which is why the failure below is logged through the
    // main-thread call.
    co_await Engine::SwitchToWorker();
    try {
        const Database::DatabaseSettings request(SEASON_DATA_PATH);
        auto model =
            co_await Database::DatabaseManager::DefaultDatabase().Fetch<SeasonGenerationSettingsModel>(request);
        // Awaiting the conversion inside the `try` lets a failure in it fall back to the built-in
        // settings too, not just a failed fetch.
        co_return co_await model.ToData({});
    } catch (const std::exception&) {
        Logger::LogExceptionOnMainThread(std::current_exception(), "[SEASON PASS] Failed to fetch settings");
        co_return SeasonGenerationSettings::Default();
    }
}

Season SeasonPassGenerator::Generate() const {
    if (settings.Levels.empty() || !premiumProducts.CanDraw())
        throw Engine::InvalidOperationError("A season needs settings with a level and a premium product.");

    Season season;
    season.StartDate = Engine::Clock::UtcNow();
    season.PremiumProductId = premiumProducts.Draw();
    // A level adds one prize to both tracks, so equal positions belong to the same level: 30
    // levels give 30 free and 30 premium prizes.
    for (const SeasonGenerationLevel& level : settings.Levels) {
        season.Prizes.push_back(GenerateSeasonPrize(level, level.Prize));
        season.PremiumPrizes.push_back(GenerateSeasonPrize(level, level.PremiumPrize));
    }
    return season;
}

std::shared_ptr<SeasonPrize> SeasonPassGenerator::GenerateSeasonPrize(const SeasonGenerationLevel& level,
                                                                      const SeasonGenerationPrize& prizeSettings) {
    auto prize = SeasonPrize::Parse(prizeSettings.Type, prizeSettings.Value);
    // Premium prizes carry the star count as well, though `SeasonPassManager` checks it for free
    // prizes alone.
    prize->Stars = level.Stars;
    return prize;
}

} // namespace QuillmereGames::Fernhollow::SeasonPass
