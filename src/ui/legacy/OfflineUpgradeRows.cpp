/*
 * Sells the next level of an offline upgrade for currency or for a watched ad. A subclass's
 * `SetData` writes its texts and hands the price to the base row, which picks the button to show.
 * A purchase or an ad ends in `Upgrade`, which raises `OnUpgraded` and then reads `nextPrice`
 * again, so listeners must have changed it by the time they return. `Init` has to run before
 * `Start`.
 */
#include "ui/legacy/OfflineUpgradeRows.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundations/MathUtils.h"
#include "foundations/TimeExtensions.h"
#include "model/economy/Currency.h"
#include "ui/legacy/RequireInit.h"
#include "ui/legacy/UIWatchAdButton.h"
#include "world/audio/AudioManager.h"

namespace QuillmereGames::Fernhollow {

using Currencies::Currency;

namespace {
/// At most two decimals, and neither leading nor trailing zeros: 0.005 is ".5%".
std::string Percentage(const Engine::Decimal& fraction) {
    // Halves round away from zero: 0.12345 becomes 12.345, then 12.35, and shows as "12.35%".
    std::string digits =
        (fraction * 100).Round(2, Engine::Rounding::HalfAwayFromZero).WithoutTrailingZeros().ToString();
    // The search steps over a minus sign, so -0.005 turns from "-0.5" into "-.5%".
    if (const auto first = digits.find_first_not_of('-'); digits[first] == '0')
        digits.erase(first, 1);
    return digits + "%";
}
} // namespace

COMPONENT(UIIncreaseOfflineEarningsItem);
COMPONENT(UIIncreaseOfflineTimeItem);

void OfflineUpgradeRow::Describe(Engine::Fields<OfflineUpgradeRow>& fields) {
    FIELDS(buyButton, watchAdButton, priceText, currencyIcon, OnUpgraded);
}

void OfflineUpgradeRow::Init(const Currency& paidCurrency) {
    currency = &paidCurrency;
    currencyIcon->SetSprite(currency->Icon());
}

void OfflineUpgradeRow::SetNextPrice(const Engine::BigInteger& price) {
    // Exactly one of the two buttons is active after this call. The row itself is not activated
    // here, nor in `Refresh`, which can only hide it.
    nextPrice = price;
    priceText->SetText(Utils::MathUtils::PrefixBigNumber(price));
    watchAdButton->Object().SetActive(price.IsZero());
    buyButton->Object().SetActive(!price.IsZero());
}

void OfflineUpgradeRow::Start() {
    buyButton->OnClick.AddListener(this, &OfflineUpgradeRow::Buy);
    watchAdButton->OnAdWatched.AddListener(this, &OfflineUpgradeRow::OnAdWatched);
    // Throws if `Init` has not run yet, and hides the row if no price has been set by now.
    Refresh();
}

void OfflineUpgradeRow::Refresh() {
    RequireInit(*this, currency);
    if (!nextPrice)
        Object().SetActive(false);
}

void OfflineUpgradeRow::Update(float) {
    // Updates may come before `Init` or after `ClearNextLevel`, hence both tests. A balance equal
    // to the price is enough.
    if (currency && nextPrice)
        buyButton->SetInteractable(currency->Balance() >= *nextPrice);
}

void OfflineUpgradeRow::Buy() {
    RequireInit(*this, currency);
    // The price is tested first, so nothing is spent without a next level, and a failed `Spend`
    // leaves the level as it is.
    if (nextPrice && currency->Spend(*nextPrice))
        Upgrade();
}

void OfflineUpgradeRow::Upgrade() {
    // Listeners run first because both steps below depend on what they leave in `nextPrice`: a new
    // price keeps the row and plays the ordinary sound, a cleared one hides the row and plays the
    // completion sound.
    OnUpgraded.Invoke();
    Refresh();
    if (auto* audio = Audio::AudioManager::Instance())
        audio->PlaySound(nextPrice ? "BuyUpgradeSound" : "BuyUpgradeCompleteSound");
}

void UIIncreaseOfflineEarningsItem::Describe(Engine::Fields<UIIncreaseOfflineEarningsItem>& fields) {
    fields.Inherit<OfflineUpgradeRow>();
    FIELDS(offlineProductionIcon, productionText, addedProductionText);
}

void UIIncreaseOfflineEarningsItem::Init(const Currency& paidCurrency) {
    OfflineUpgradeRow::Init(paidCurrency);
    offlineProductionIcon->SetSprite(paidCurrency.OfflineProductionIcon());
}

void UIIncreaseOfflineEarningsItem::SetData(const Level& next, const Engine::Decimal& current) {
    productionText->SetText(Percentage(current));
    // The second text is the gain, not the new total: going from 0.25 to 0.375 shows "25%" and
    // "12.5%".
    addedProductionText->SetText(Percentage(next.multiplier - current));
    SetNextPrice(next.price);
}

void UIIncreaseOfflineTimeItem::Describe(Engine::Fields<UIIncreaseOfflineTimeItem>& fields) {
    fields.Inherit<OfflineUpgradeRow>();
    FIELDS(offlineTimeIcon, timeText, addedTimeText);
}

void UIIncreaseOfflineTimeItem::Init(const Currency& paidCurrency) {
    OfflineUpgradeRow::Init(paidCurrency);
    offlineTimeIcon->SetSprite(paidCurrency.OfflineTimeIcon());
}

void UIIncreaseOfflineTimeItem::SetData(const Level& next, Engine::TimeSpan current) {
    timeText->SetText(Utils::TimeExtensions::FormatSpan(current));
    // Likewise a difference: from two hours to three, the added time is one hour.
    addedTimeText->SetText(Utils::TimeExtensions::FormatSpan(next.duration - current));
    SetNextPrice(next.price);
}

} // namespace QuillmereGames::Fernhollow
