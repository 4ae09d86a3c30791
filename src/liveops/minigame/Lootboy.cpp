/*
 * Opens a popup for an eligible player and pays its gift of crystals and cash when the collect
 * button is pressed. The code here only reads and clears the eligibility, so it must be set before
 * `ShowPopUp`, which otherwise does nothing.
 */
#include "liveops/minigame/Lootboy.h"

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"

namespace QuillmereGames::Fernhollow {

namespace {

void GrantRewards() {
    Currencies::CrystalsController::Instance().AddCrystals(Lootboy::CRYSTALS, "lootboy_rewards_claimed");
    const auto& cash = Currencies::CurrencyController::Instance().Cash();
    cash.Add(Production::ProductionHelpers::CalculateTimewarp(cash, Lootboy::PRODUCTION_SECONDS));
}

} // namespace

COMPONENT(Lootboy);

void Lootboy::Describe(Engine::Fields<Lootboy>& fields) {
    FIELDS(lootboyPopUp, isLootBoyEligible);
    ACTIONS(ShowPopUp, OnCollectRewardsButton);
}

Lootboy* Lootboy::Instance() {
    return Engine::Scene::FindCached<Lootboy>();
}

void Lootboy::Init() {
    Engine::Log::Info("lootboy init");
}

void Lootboy::ShowPopUp() {
    if (isLootBoyEligible)
        lootboyPopUp->SetActive(true);
}

void Lootboy::OnCollectRewardsButton() {
    if (!lootboyPopUp->ActiveSelf())
        return;
    // The popup is closed and the eligibility used up before the payment, so a second press finds
    // it hidden and pays nothing.
    lootboyPopUp->SetActive(false);
    isLootBoyEligible = false;
    GrantRewards();
}

} // namespace QuillmereGames::Fernhollow
