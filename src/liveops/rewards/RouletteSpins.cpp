/*
 * Reads and changes the free spin counter of the current save, with no copy kept here, so spins
 * won as prizes count at once.
 */
#include "liveops/rewards/RouletteSpins.h"

#include "analytics/AnalyticsManager.h"
#include "model/economy/CrystalsController.h"
#include "model/state/RuntimeData.h"

namespace QuillmereGames::Fernhollow::LoginRewards {

namespace {

int& FreeSpins() {
    return Runtime::RuntimeData::Instance().Levels().FreeSpins;
}

} // namespace

int RouletteSpins::Held() {
    return FreeSpins();
}

bool RouletteSpins::Use() {
    if (FreeSpins() <= 0)
        return false;
    --FreeSpins();
    return true;
}

bool RouletteSpins::Buy() {
    // Crystals go first: if they cannot be spent, no purchase is reported and no spin is added.
    if (!Currencies::CrystalsController::Instance().SpendCrystals(PRICE, "buy_spin"))
        return false;
    Analytics::AnalyticsManager::Instance().OnBuySpinDiamond();
    ++FreeSpins();
    return true;
}

void RouletteSpins::GrantForAd() {
    Analytics::AnalyticsManager::Instance().OnAdWatchedSpin();
    ++FreeSpins();
}

} // namespace QuillmereGames::Fernhollow::LoginRewards
