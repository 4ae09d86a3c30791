#pragma once

#include "model/economy/Boost.h"

namespace QuillmereGames::Fernhollow::Runtime {
struct BoostState;
}

namespace QuillmereGames::Fernhollow::Boosts {

/// The boosts that the player holds and has running, in the current save. These take what `BoostWithId` gives: no
/// boost is never active, and a `NullReferenceError` for the rest.
class BoostHelpers {
public:
    /// Puts one into the inventory without starting it.
    static void Add(const Boost* boost);
    static unsigned Amount(const Boost* boost);

    /// Starts one from the inventory, or lengthens the running period of its kind. False when none is held.
    static bool Use(const Boost* boost);

    /// Asking leaves an empty slot in the save for a kind that has none.
    static bool IsActive(const Boost* boost, Runtime::BoostState& state);
    static bool IsActive(const Boost* boost);
};

} // namespace QuillmereGames::Fernhollow::Boosts
