/*
 * Two store cards that fill up the player's balances: one trades crystals for coins, the other
 * sells crystals for money. The coin card wires its own button and derives its amount from current
 * production, both at each refresh and again at purchase. The crystal card only supplies a product
 * id, a price text and a reward to the flow that PaidStoreItem runs.
 */
#include "ui/store/CurrencyStoreItems.h"

#include "analytics/AnalyticsManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundations/MathUtils.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"
#include "ui/framework/UIAnimations.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::UserInterface {

using Currencies::CrystalsController;
using Currencies::CurrencyController;

COMPONENT(BuyCoinsStoreItem);
COMPONENT(BuyCrystalsStoreItem);

void BuyCoinsStoreItem::Describe(Engine::Fields<BuyCoinsStoreItem>& fields) {
    fields.Inherit<StoreItem>();
    FIELDS(_minutes, _price, _hoursText, _amountText, _purchaseButton);
}

BigNumber BuyCoinsStoreItem::CalculateAmountFromHours(int minutes) {
    // Production is taken per second, so the minutes become seconds: at 5 a second, 30 minutes
    // give 5 * 1800 = 9000.
    return Production::ProductionHelpers::CalculateProduction(CurrencyController::Instance().Cash()) * (minutes * 60);
}

void BuyCoinsStoreItem::Awake() {
    _purchaseButton->OnClick.AddListener(this, &BuyCoinsStoreItem::Purchase);
}

void BuyCoinsStoreItem::Refresh() {
    _amountText->SetText(fmt::format("<b>{}</b>\n<size=11px><color=#5F7566>{}</size></color>",
                                     Utils::MathUtils::PrefixBigNumber(CalculateAmountFromHours(_minutes)),
                                     _hoursText));
    // This only follows the balance as last drawn. The spend in Purchase has the final word.
    _purchaseButton->SetInteractable(CrystalsController::Instance().Balance() >= _price);
}

void BuyCoinsStoreItem::Purchase() {
    // The crystals go first: when the spend is refused, nothing is granted, shown or reported.
    if (!CrystalsController::Instance().SpendCrystals(_price, fmt::format("buy_coins_{}m", _minutes)))
        return;
    // Worked out afresh, so the player gets the income of this moment even if production has
    // changed since the label was drawn.
    const BigNumber amount = CalculateAmountFromHours(_minutes);
    CurrencyController::Instance().Cash().Add(amount);
    UIAnimations::Instance().PlayCurrencyEffect(Transform().Position(), 10, true);
    Analytics::AnalyticsManager::Instance().OnBuyCash(amount);
    AnimatePurchase();
}

void BuyCrystalsStoreItem::Describe(Engine::Fields<BuyCrystalsStoreItem>& fields) {
    fields.Inherit<PaidStoreItem>();
    FIELDS(_amountText, _priceText, _amount, _iapId);
}

void BuyCrystalsStoreItem::ShowPrice(const std::optional<std::string>& price) {
    _amountText->SetText(fmt::format("<b>{}</b>\n<size=11px>", _amount));
    if (price)
        return _priceText->SetText(*price);
    Engine::Log::Error("Product with id " + _iapId + " doesn't exist");
    Object().SetActive(false);
}

// Called from PaidStoreItem::Grant, which saves right afterwards. It also runs for kept purchases,
// so it must not rely on a tap having come before.
void BuyCrystalsStoreItem::ApplyRewards() {
    CrystalsController::Instance().AddCrystals(_amount, fmt::format("purchase_crystals_{}", _amount));
    UIAnimations::Instance().PlayCrystalsEffect(Transform().Position(), 10);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
