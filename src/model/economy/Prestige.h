#pragma once

#include "engine/base/Decimal.h"

namespace QuillmereGames::Fernhollow::Gameplay::Prestige {

/// Prestige gives up all islands, the cash and the player's upgrades for a multiplier that grows by this much with
/// each finished item.
constexpr Engine::Decimal GAIN_PER_ITEM{3, 2};

int GetFinishedItemsCount();

inline Engine::Decimal CalculateNextPrestige(int count) {
    return GAIN_PER_ITEM * count;
}

/// The game offers a prestige once the last item of the last island is complete, and until one is taken.
bool IsOffered();

Engine::Decimal CurrentMultiplier();
Engine::Decimal NextMultiplier();

/// Resets the saved game and opens the first island in it, in one step. False, with nothing changed, when no item is
/// finished.
bool Apply();

} // namespace QuillmereGames::Fernhollow::Gameplay::Prestige
