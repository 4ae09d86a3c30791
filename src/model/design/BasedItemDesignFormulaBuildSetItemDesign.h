#pragma once

#include "model/design/BuildSetItemDesign.h"
#include "model/design/CostCurve.h"

namespace QuillmereGames::Fernhollow::Gameplay {

/// An item whose stage prices are base costs times a multiplier. The multiplier moves in equal steps from its start
/// value toward its end value, which it never quite reaches.
class BasedItemDesignFormulaBuildSetItemDesign : public BuildSetItemDesign {
protected:
    /// More stages than there are base costs is an `ArgumentError`.
    BasedItemDesignFormulaBuildSetItemDesign(const std::vector<BigNumber>& baseCosts, int id, BigNumber production,
                                             const BigNumber& startMultiplier, const BigNumber& endMultiplier,
                                             std::vector<BigNumber> upgradeCosts, int stagesCount,
                                             std::vector<ItemRequirement> requirements, std::string requirementsText);
};

/// An item priced along one of the ten cost curves.
template <CostCurve CURVE>
class CurveItemDesign final : public BasedItemDesignFormulaBuildSetItemDesign {
public:
    static const std::vector<BigNumber>& BASE_COSTS() { return BaseCosts(CURVE); }

    CurveItemDesign(int id, BigNumber production, const BigNumber& startMultiplier, const BigNumber& endMultiplier,
                    std::vector<BigNumber> upgradeCosts, int stagesCount,
                    std::vector<ItemRequirement> requirements = {}, std::string requirementsText = {})
        : BasedItemDesignFormulaBuildSetItemDesign(BASE_COSTS(), id, std::move(production), startMultiplier,
                                                   endMultiplier, std::move(upgradeCosts), stagesCount,
                                                   std::move(requirements), std::move(requirementsText)) {}
};

using FirstItemDesignFormulaBuildSetItemDesign = CurveItemDesign<CostCurve::First>;
using SecondItemDesignFormulaBuildSetItemDesign = CurveItemDesign<CostCurve::Second>;
using ThirdItemDesignFormulaBuildSetItemDesign = CurveItemDesign<CostCurve::Third>;
using FourthItemDesignFormulaBuildSetItemDesign = CurveItemDesign<CostCurve::Fourth>;
using FifthItemDesignFormulaBuildSetItemDesign = CurveItemDesign<CostCurve::Fifth>;
using SixthItemDesignFormulaBuildSetItemDesign = CurveItemDesign<CostCurve::Sixth>;
using SeventhItemDesignFormulaBuildSetItemDesign = CurveItemDesign<CostCurve::Seventh>;
using EightItemDesignFormulaBuildSetItemDesign = CurveItemDesign<CostCurve::Eight>;
using NinthItemDesignFormulaBuildSetItemDesign = CurveItemDesign<CostCurve::Ninth>;
using TenthItemDesignFormulaBuildSetItemDesign = CurveItemDesign<CostCurve::Tenth>;

} // namespace QuillmereGames::Fernhollow::Gameplay
