/*
 * Holds the authored mini games as nested structs: a catalogue of games, each with its products.
 * `ToData` leads from them to the types of the running game, and the merge works on those.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundations/SerializedBigNumber.h"
#include "liveops/minigame/MiniGamesData.h"

namespace QuillmereGames::Fernhollow::MiniGame {

struct MiniGameDefaultProduct {
    static void Describe(Engine::Fields<MiniGameDefaultProduct>& fields);

    std::string name;
    std::shared_ptr<Engine::Sprite> icon;
    // Left at 0, a product adds nothing to the sum of weights and has no chance of being won.
    int weight = 0;
    SerializedBigNumber reward = "0";
};

struct MiniGameDefaultData {
    static void Describe(Engine::Fields<MiniGameDefaultData>& fields);

    MiniGameType gameType = MiniGameType::FISHING;
    float waitTime = 0;
    std::vector<MiniGameDefaultProduct> products;
};

/// The authored catalogue of mini games, which the cloud's is merged over.
struct MiniGamesDefaultData {
    static void Describe(Engine::Fields<MiniGamesDefaultData>& fields);

    MiniGamesData ToData() const;

    std::vector<MiniGameDefaultData> gamesList;
};

} // namespace QuillmereGames::Fernhollow::MiniGame
