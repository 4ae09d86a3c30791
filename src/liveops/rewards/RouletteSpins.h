#pragma once

namespace QuillmereGames::Fernhollow::LoginRewards {

/// The spins that the player holds in the current save, and the ways to get one more.
class RouletteSpins {
public:
    /// In crystals.
    static constexpr int PRICE = 2;

    static int Held();
    /// These two give false, and change nothing, when the player has too little.
    static bool Use();
    static bool Buy();
    static void GrantForAd();
};

} // namespace QuillmereGames::Fernhollow::LoginRewards
