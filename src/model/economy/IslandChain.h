#pragma once

#include "foundations/BigNumber.h"

namespace QuillmereGames::Fernhollow::Gameplay::IslandChain {

// The islands unlock one after another, each when the balance reaches its price. The price is not spent.

/// An island without a price is always unlocked.
bool IsUnlocked(int id);
bool PreviousUnlocked(int id);
bool CanUnlock(int id);

/// False, with nothing changed, unless `CanUnlock`.
bool Unlock(int id);

/// The price of the first island that is still locked; zero when there is none.
BigNumber GetNextLevelPrice();

/// How near the balance is to `price`, from 0 to 1.
float Nearness(const BigNumber& price);

} // namespace QuillmereGames::Fernhollow::Gameplay::IslandChain
