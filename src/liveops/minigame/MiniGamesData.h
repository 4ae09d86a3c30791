#pragma once

#include "foundations/BigNumber.h"

#include <memory>
#include <string>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {
class Sprite;
}

namespace QuillmereGames::Fernhollow::MiniGame {

enum class MiniGameType { FISHING = 0 };

/// Something to win. Its chance is its weight over the sum of its game's weights.
struct MiniGameProduct {
    std::string Name;
    int Weight = 0;
    /// May be null.
    std::shared_ptr<Engine::Sprite> Icon;
    BigNumber Reward;
};

struct MiniGameData {
    MiniGameType GameType = MiniGameType::FISHING;
    float WaitTime = 0;
    std::vector<MiniGameProduct> Products;
};

/// The catalogue of mini games as the running game holds it.
struct MiniGamesData {
    std::vector<MiniGameData> GamesList;
};

} // namespace QuillmereGames::Fernhollow::MiniGame
