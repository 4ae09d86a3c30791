/*
 * Sells an amount of a currency for crystals. `CashOfferSetup` passes its authored offer to the
 * card on the same object; the card then enables its button while the crystals suffice, and a
 * click spends them and credits the currency. Until `Init` the card has no currency, and a click
 * on it throws.
 */
#include "ui/legacy/UIBuyCurrencyButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundations/MathUtils.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "ui/legacy/RequireInit.h"

namespace QuillmereGames::Fernhollow::UI {

COMPONENT(UIBuyCurrencyButton);
COMPONENT(UIBuyCurrencyContainer);
COMPONENT(CashOfferSetup);

void UIBuyCurrencyButton::Describe(Engine::Fields<UIBuyCurrencyButton>& fields) {
    FIELDS(_icon, _amountText, _costText, _buyButton);
}

void UIBuyCurrencyButton::Init(const Currencies::Currency& offeredCurrency,
                               const Currencies::CurrencyShopOffer& offer) {
    // Cost and amount are copied, so the offer need not outlive this call. The currency is held by
    // address and must outlive the card.
    cost = offer.Cost;
    amount = offer.Amount;
    _icon->SetSprite(offer.Icon);
    _costText->SetText(std::to_string(cost));
    _amountText->SetText(Utils::MathUtils::PrefixBigNumber(amount));
    crystalsController = Currencies::CrystalsController::Instance();
    currency = &offeredCurrency;
}

void UIBuyCurrencyButton::Start() {
    _buyButton->OnClick.AddListener(this, &UIBuyCurrencyButton::OnBuyButtonClick);
}

void UIBuyCurrencyButton::Update(float) {
    // The currency also vouches for `crystalsController`, as `Init` sets both.
    if (currency)
        _buyButton->SetInteractable(crystalsController->Balance() >= cost);
}

void UIBuyCurrencyButton::OnBuyButtonClick() {
    RequireInit(*this, currency);
    // Crystals go first, and the currency is added only if spending them succeeded.
    if (crystalsController->SpendCrystals(cost, CrystalsSpendDescription()))
        currency->Add(amount);
}

void UIBuyCurrencyContainer::Describe(Engine::Fields<UIBuyCurrencyContainer>& fields) {
    FIELDS(_buyCurrencyButtons);
    ACTIONS(HideCurrencyButtons);
}

void UIBuyCurrencyContainer::HideCurrencyButtons() {
    // The cards are deactivated, not removed; nothing in this class shows them again.
    for (const auto& button : _buyCurrencyButtons)
        button->Object().SetActive(false);
}

void CashOfferSetup::Describe(Engine::Fields<CashOfferSetup>& fields) {
    FIELDS(_offer);
}

void CashOfferSetup::Start() {
    // The card may start before or after this: its own `Start` needs no offer, and its `Update`
    // waits for the currency.
    Object().Require<UIBuyCurrencyButton>().Init(Currencies::CurrencyController::Instance().Cash(), _offer);
}

} // namespace QuillmereGames::Fernhollow::UI
