/*
 * Turns the authored catalogue into the running game's form, keeping the order of games and
 * products. The result has lists of its own, so merging cloud values into it leaves the authored
 * ones as they were; the icons are shared.
 */
#include "liveops/minigame/MiniGamesDefaultData.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::MiniGame {

void MiniGameDefaultProduct::Describe(Engine::Fields<MiniGameDefaultProduct>& fields) {
    FIELDS(name, icon, weight, reward);
}

void MiniGameDefaultData::Describe(Engine::Fields<MiniGameDefaultData>& fields) {
    FIELDS(gameType, waitTime, products);
}

void MiniGamesDefaultData::Describe(Engine::Fields<MiniGamesDefaultData>& fields) {
    FIELDS(gamesList);
}

MiniGamesData MiniGamesDefaultData::ToData() const {
    MiniGamesData data;
    for (const MiniGameDefaultData& authored : gamesList) {
        MiniGameData game{authored.gameType, authored.waitTime, {}};
        // Filled by position: `MiniGameProduct` has its weight before its icon, unlike the
        // authored struct.
        for (const MiniGameDefaultProduct& product : authored.products)
            game.Products.push_back({product.name, product.weight, product.icon, product.reward.Value()});
        data.GamesList.push_back(std::move(game));
    }
    return data;
}

} // namespace QuillmereGames::Fernhollow::MiniGame
