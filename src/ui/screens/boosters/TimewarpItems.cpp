/*
 * Pays out the income of a time leap, either for crystals or for a watched ad. A click locks the
 * button for the tap animation and goes to the subclass's Use, which checks its own condition and
 * ends in ActivateTimewarp when the grant goes through. The free row shares its last grant time
 * with the saved game, and that time drives both its badge and its countdown.
 */
#include "ui/screens/boosters/TimewarpItems.h"

#include "analytics/AnalyticsManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundations/MathUtils.h"
#include "foundations/TimeExtensions.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"
#include "model/state/RuntimeData.h"
#include "ui/framework/MainMenusController.h"
#include "ui/framework/UIAnimations.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::UserInterface {

using Analytics::AnalyticsManager;
using Currencies::CrystalsController;
using Currencies::CurrencyController;

namespace {
// Returns a reference into the runtime data, so assigning to it in UseAfterAd restarts the wait.
Engine::DateTime& LastFreeTimewarp() {
    return Runtime::RuntimeData::Instance().Timewarps().LastFreeTimewarpActivationTime;
}
} // namespace

COMPONENT(BuyTimewarpItem);
COMPONENT(FreeTimewarpItem);

void TimewarpItem::Describe(Engine::Fields<TimewarpItem>& fields) {
    fields.Inherit<BoosterRow>();
    FIELDS(_leapMinutes);
}

BigNumber TimewarpItem::Amount() const {
    return Production::ProductionHelpers::CalculateTimewarp(CurrencyController::Instance().Cash(),
                                                            static_cast<float>(LeapSeconds()));
}

// The lock lasts until the tap animation completes, but Use runs straight away and does not wait
// for it.
void TimewarpItem::OnUseBtnClicked() {
    _useBtn->SetInteractable(false);
    AnimateTap().OnComplete([this] { _useBtn->SetInteractable(true); });
    Use();
}

// Works the amount out again at payout, so it follows the economy of that moment and not the text
// last drawn.
void TimewarpItem::ActivateTimewarp() {
    CurrencyController::Instance().Cash().Add(Amount());
    UIAnimations::Instance().PlayCurrencyEffect(_useBtn->Transform().Position(), 5, false);
    AnalyticsManager::Instance().OnUseTimeWarp(LeapSeconds());
}

void TimewarpItem::Refresh() {
    _descriptionText->SetText(fmt::format("<b>+{}</b>\n<size=50%>Leap {}</size>",
                                          Utils::MathUtils::PrefixBigNumber(Amount()),
                                          Utils::TimeExtensions::FormatSpanMid(LeapTime())));
}

void BuyTimewarpItem::Describe(Engine::Fields<BuyTimewarpItem>& fields) {
    fields.Inherit<TimewarpItem>();
    FIELDS(_price);
}

bool BuyTimewarpItem::NotificationAvailable() const {
    return EconomyIsReady() && CrystalsController::Instance().Balance() >= _price;
}

void BuyTimewarpItem::Use() {
    // The badge's condition doubles as the price check: a balance below the price opens the store
    // and nothing is spent.
    if (!NotificationAvailable())
        return MainMenusController::Instance()->ShowStore();
    AnalyticsManager::Instance().OnBuyTimeWarp(LeapSeconds());
    // The payout hangs on the spending having succeeded. A 30-minute leap is booked as
    // "buy_timewarp_1800s".
    if (CrystalsController::Instance().SpendCrystals(_price, fmt::format("buy_timewarp_{}s", LeapSeconds())))
        ActivateTimewarp();
}

void FreeTimewarpItem::Describe(Engine::Fields<FreeTimewarpItem>& fields) {
    fields.Inherit<TimewarpItem>();
    FIELDS(_timer);
}

bool FreeTimewarpItem::NotificationAvailable() const {
    return EconomyIsReady() && GiveawayTimer::IsOver(LastFreeTimewarp(), FREE_TIMEWARP_GIVEAWAY_TIME);
}

Engine::Task<> FreeTimewarpItem::UseAfterAd() {
    // The wait is checked again after the ad because the state may have changed while the
    // coroutine was suspended; the order also means no ad starts while the wait is running.
    if (!NotificationAvailable() || !co_await WatchRewardedAd() || !NotificationAvailable())
        co_return;
    AnalyticsManager::Instance().OnAdWatchedTimeWarp();
    LastFreeTimewarp() = Runtime::RuntimeData::Instance().LatestTime().ToLocalTime();
    ActivateTimewarp();
}

void FreeTimewarpItem::Refresh() {
    TimewarpItem::Refresh();
    _timer.Show(LastFreeTimewarp(), FREE_TIMEWARP_GIVEAWAY_TIME, *_useBtn);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
