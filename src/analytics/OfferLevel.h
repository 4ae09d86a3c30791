#pragma once

namespace QuillmereGames::Fernhollow::Offers {

/// The player's segment, which decides what they are offered. The numbers are stored and must not change.
enum class OfferLevel { Unknown = -1, StarterPack = 3, Sorting = 4, Minnow = 5, Dolphin = 6, Whale = 7 };

} // namespace QuillmereGames::Fernhollow::Offers
