/*
 * Pays a prize into the economy and plays the matching icons, choosing by kind in both cases. The
 * two steps are separate: Grant changes balances and shows nothing, while PlayEffect shows icons
 * and changes no balance, so a prize can be paid at one moment and shown later.
 */
#include "liveops/rewards/Prize.h"

#include "model/economy/BoostHelpers.h"
#include "model/economy/BoostsController.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"
#include "model/state/RuntimeData.h"
#include "ui/framework/UIAnimations.h"

namespace QuillmereGames::Fernhollow::LoginRewards {

using Production::ProductionHelpers;

void Prize::Grant() const {
    const auto& cash = Currencies::CurrencyController::Instance().Cash();
    switch (kind) {
    case Kind::ProductionMinutes:
        return ProductionHelpers::AddBasedOnTime(cash, Engine::TimeSpan::FromMinutes(amount));
    // The cash is worked out at the moment of payment, from the seconds in amount.
    case Kind::TimewarpSeconds:
        return cash.Add(ProductionHelpers::CalculateTimewarp(cash, amount));
    // Here amount is the id by which the boost is looked up, so it must be one that the controller
    // knows.
    case Kind::Boost:
        return Boosts::BoostHelpers::Add(Boosts::BoostsController::Instance()->Cash().BoostWithId(amount));
    case Kind::Crystals:
        return Currencies::CrystalsController::Instance().AddCrystals(amount, description);
    case Kind::Spins:
        // This is the same counter that RouletteSpins reads and charges, so won spins can be used
        // on the wheel straight away.
        Runtime::RuntimeData::Instance().Levels().FreeSpins += amount;
    }
}

void Prize::PlayEffect(Engine::Vec3 from) const {
    auto& animations = UserInterface::UIAnimations::Instance();
    switch (kind) {
    case Kind::ProductionMinutes:
    case Kind::TimewarpSeconds:
        return animations.PlayCurrencyEffect(from, flyingIcons, staggered);
    case Kind::Boost:
        return animations.PlayBoostEffect(from, amount, flyingIcons);
    case Kind::Crystals:
        return animations.PlayCrystalsEffect(from, flyingIcons);
    case Kind::Spins:
        return animations.PlaySpinsEffect(from, flyingIcons);
    }
}

} // namespace QuillmereGames::Fernhollow::LoginRewards
