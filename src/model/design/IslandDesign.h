#pragma once

#include "model/design/BuildSetDesign.h"

namespace QuillmereGames::Fernhollow::Gameplay {

/// A built-in island. All six are made from one table of items, scaled up from each island to the next.
class IslandDesign : public BuildSetDesign {
protected:
    /// An item that `StartProduction` lacks is an `ArgumentError`.
    IslandDesign(int id, std::span<const int> upgradeAdSteps);
};

template <int ID>
class NumberedIslandDesign final : public IslandDesign {
public:
    explicit NumberedIslandDesign(std::span<const int> upgradeAdSteps) : IslandDesign(ID, upgradeAdSteps) {}
};

using Island1Design = NumberedIslandDesign<0>;
using Island2Design = NumberedIslandDesign<1>;
using Island3Design = NumberedIslandDesign<2>;
using Island4Design = NumberedIslandDesign<3>;
using Island5Design = NumberedIslandDesign<4>;
using Island6Design = NumberedIslandDesign<5>;

} // namespace QuillmereGames::Fernhollow::Gameplay
