/*
 * Offers time warps for crystals, for nothing or for an ad, and reports the result in a window of
 * its own. `Init` gives an offer its currency and works out what the warp would earn. When the
 * warp is taken, the offer raises its event with the duration in seconds, then opens the receive
 * window with the stored earnings. Taking an offer before `Init` throws before any listener hears
 * of it.
 */
#include "ui/legacy/TimeWarpWindows.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundations/MathUtils.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/Currency.h"
#include "model/economy/ProductionHelpers.h"
#include "ui/legacy/RequireInit.h"
#include "ui/legacy/UIStore.h"
#include "ui/legacy/UIWatchAdButton.h"
#include "world/audio/AudioManager.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow {

using Currencies::Currency;
using Utils::MathUtils;

COMPONENT(UITimeWarpReceiveWindow);
COMPONENT(UIBuyTimeWarpButton);
COMPONENT(UITimeWarpFreeWindow);
COMPONENT(UITimeWarpPaidWindow);

void UITimeWarpReceiveWindow::Describe(Engine::Fields<UITimeWarpReceiveWindow>& fields) {
    FIELDS(earningsText, timeWarpText, currencyIcon);
}

void UITimeWarpReceiveWindow::Open(const Currency& currency, const BigNumber& amount, std::int64_t duration) {
    SetEarnings(amount);
    SetDuration(duration);
    currencyIcon->SetSprite(currency.Icon());
    if (auto* audio = Audio::AudioManager::Instance())
        audio->PlaySound("BuyUpgradeCompleteSound");
    // Activated last, so the window appears with its texts and icon already filled in.
    Object().SetActive(true);
}

void UITimeWarpReceiveWindow::SetEarnings(const BigNumber& amount) {
    earnings = amount;
    earningsText->SetText(MathUtils::PrefixBigNumber(earnings));
}

void UITimeWarpReceiveWindow::SetDuration(std::int64_t seconds) {
    // The sentence is finished by `earningsText`, a separate label that holds the amount.
    timeWarpText->SetText(fmt::format("You used {} second timewarp and got", seconds));
}

void TimeWarpOffer::Describe(Engine::Fields<TimeWarpOffer>& fields) {
    // `earningsText` is left out here because the subclasses register it themselves, one of them
    // under another name. A new subclass must do so too, since `UpdateEarnings` writes to it.
    FIELDS(duration, currencyIcon, receiveTimeWarpWindow);
}

void TimeWarpOffer::Init(const Currency& warpedCurrency) {
    currency = &warpedCurrency;
    currencyIcon->SetSprite(currency->Icon());
    // Comes last because it needs the currency stored above.
    UpdateEarnings();
}

void TimeWarpOffer::OnEnable() {
    // The object may be enabled before `Init`, when `UpdateEarnings` would throw. Afterwards the
    // worth is calculated afresh whenever the offer is enabled.
    if (currency)
        UpdateEarnings();
}

void TimeWarpOffer::UpdateEarnings() {
    RequireInitialized();
    // Kept as well as shown: the receive window later reports this figure and does not calculate a
    // new one.
    earnings = Production::ProductionHelpers::CalculateTimewarp(*currency, duration);
    earningsText->SetText(MathUtils::PrefixBigNumber(earnings));
}

void TimeWarpOffer::RequireInitialized() const {
    RequireInit(*this, currency);
}

void TimeWarpOffer::OpenReceiveWindow() const {
    // Uses the currency without a test, so callers go through `RequireInitialized` first.
    receiveTimeWarpWindow->Open(*currency, earnings, duration);
}

void UIBuyTimeWarpButton::Describe(Engine::Fields<UIBuyTimeWarpButton>& fields) {
    fields.Inherit<TimeWarpOffer>();
    // The inherited label is bound to the field name "receiveText" here; renaming the string would
    // break the link to content that uses it.
    fields.Add("receiveText", &UIBuyTimeWarpButton::earningsText);
    FIELDS(cost, timWarpIcon, durationText, costText, buyButton, crystalsController, shopWindow, OnTimeWarpBought);
}

void UIBuyTimeWarpButton::Init(const Currency& warpedCurrency) {
    timWarpIcon->SetSprite(warpedCurrency.TimewarpButtonIcon());
    TimeWarpOffer::Init(warpedCurrency);
}

void UIBuyTimeWarpButton::Start() {
    // Cost and duration are written once, here, and the duration as bare seconds: 3600 shows as
    // "3600".
    costText->SetText(std::to_string(cost));
    durationText->SetText(std::to_string(duration));
    buyButton->OnClick.AddListener(this, &UIBuyTimeWarpButton::Buy);
}

void UIBuyTimeWarpButton::Buy() {
    RequireInitialized();
    // An exact balance is enough: at a cost of 20, 19 crystals open the store and 20 go on to the
    // purchase.
    if (crystalsController->Balance() < cost)
        return shopWindow->Open();
    OnTimeWarpBought.Invoke(duration);
    // The duration becomes part of the spending reason: 3600 gives "buy_timewarp_3600s".
    crystalsController->SpendCrystals(cost, fmt::format("buy_timewarp_{}s", duration));
    OpenReceiveWindow();
}

void UITimeWarpFreeWindow::Describe(Engine::Fields<UITimeWarpFreeWindow>& fields) {
    fields.Inherit<TimeWarpOffer>();
    FIELDS(earningsText, activateButton, OnTimeWarpUse);
}

void UITimeWarpFreeWindow::Start() {
    activateButton->OnClick.AddListener(this, &UITimeWarpFreeWindow::Activate);
}

void UITimeWarpFreeWindow::Activate() {
    RequireInitialized();
    OnTimeWarpUse.Invoke(duration);
    OpenReceiveWindow();
    // The offer closes itself once the receive window is open, so the two change places.
    Object().SetActive(false);
}

void UITimeWarpPaidWindow::Describe(Engine::Fields<UITimeWarpPaidWindow>& fields) {
    fields.Inherit<TimeWarpOffer>();
    FIELDS(earningsText, watchAdButton, OnAdStart, OnAdWatched);
}

void UITimeWarpPaidWindow::Start() {
    // The ad button gives two signals: the click merely announces the ad, and the warp waits until
    // the ad has been watched.
    watchAdButton->OnClick.AddListener(this, &UITimeWarpPaidWindow::AnnounceAd);
    watchAdButton->OnAdWatched.AddListener(this, &UITimeWarpPaidWindow::Activate);
}

void UITimeWarpPaidWindow::AnnounceAd() {
    RequireInitialized();
    OnAdStart.Invoke(duration);
}

void UITimeWarpPaidWindow::Activate() {
    RequireInitialized();
    // This is the window's own event, raised in answer to the ad button's event of the same name.
    OnAdWatched.Invoke(duration);
    OpenReceiveWindow();
    Object().SetActive(false);
}

} // namespace QuillmereGames::Fernhollow
