#pragma once

#include "foundations/BigNumber.h"

#include <vector>

namespace QuillmereGames::Fernhollow::Gameplay {

enum class CostCurve { First, Second, Third, Fourth, Fifth, Sixth, Seventh, Eight, Ninth, Tenth };

/// The base cost of every stage on a curve, that of stage 1 first. Computed once, on first use.
const std::vector<BigNumber>& BaseCosts(CostCurve curve);

} // namespace QuillmereGames::Fernhollow::Gameplay
