/*
 * Keeps its button disabled until the currency controller is initialized, then pays out at each
 * click. `Start` launches the wait without holding anything up. The click handler is added only
 * after the wait, which is why it can use the cash without a check of its own.
 */
#include "ui/hud/CurrencyGeneratorButton.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"
#include "ui/framework/UIAnimations.h"
#include "world/audio/AudioManager.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Currencies::CurrencyController;

COMPONENT(CurrencyGeneratorButton);

void CurrencyGeneratorButton::Describe(Engine::Fields<CurrencyGeneratorButton>& fields) {
    FIELDS(_effectPoint, _soundEffect);
}

Engine::Task<> CurrencyGeneratorButton::WaitForCash() {
    auto& button = Object().Require<Engine::Button>();
    button.SetInteractable(false);
    co_await Engine::WaitUntil([] { return CurrencyController::Instance().Initialized(); });
    button.SetInteractable(true);
    button.OnClick.AddListener(this, &CurrencyGeneratorButton::OnButtonClicked);
}

void CurrencyGeneratorButton::OnButtonClicked() {
    auto& cash = CurrencyController::Instance().Cash();
    // The amount is worked out anew at each tap, from the cash as it stands before the payment.
    cash.Add(Production::ProductionHelpers::CalculateGeneratorProduction(cash));
    // Five icons fly whatever the amount was, and with no delay they leave together.
    UIAnimations::Instance().PlayCurrencyEffect(_effectPoint->Transform().Position(), 5, false);
    Audio::AudioManager::Instance()->PlaySound(_soundEffect);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
