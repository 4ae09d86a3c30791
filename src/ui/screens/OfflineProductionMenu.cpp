/*
 * Pays out what an absence has earned, at one of three factors. Show takes the unpaid earnings
 * into the offer, and the payouts go through Claim, which empties it, so the first one wins. The
 * ad and crystal buttons claim before they ask for the build menu, and a Hide after that finds
 * nothing left to pay. A trip to the store is the exception: onHold carries the offer over Hide to
 * the next Show.
 */
#include "ui/screens/OfflineProductionMenu.h"

#include "analytics/AnalyticsManager.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "foundations/MathUtils.h"
#include "foundations/TimeExtensions.h"
#include "model/design/GameDesign.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/Upgrade.h"
#include "ui/framework/FadeChildrenWidget.h"
#include "ui/framework/MainMenusController.h"
#include "ui/framework/ScreenHelpers.h"
#include "ui/framework/UIAnimations.h"
#include "world/audio/AudioManager.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Analytics::AnalyticsManager;
using Gameplay::GameDesign;
using Gameplay::Upgrade;
using Utils::TimeExtensions;

COMPONENT(OfflineProductionMenu);

void OfflineProductionMenu::Describe(Engine::Fields<OfflineProductionMenu>& fields) {
    fields.Inherit<Menu>();
    FIELDS(_earnedTimeText, _earnedAmountText, _maxTimeText, _earningRateText, _crystalsButton, _adsButton, _children,
           _fadeInSpeed, _fadeOutSpeed, _x2Sound, _x4Sound, _claimSound);
}

void OfflineProductionMenu::Setup() {
    _adsButton->OnClick.AddListener(this, &OfflineProductionMenu::OnAdsClicked);
    _crystalsButton->OnClick.AddListener(this, &OfflineProductionMenu::OnCrystalsClicked);
    group = Object().Require<Engine::CanvasGroup>();
    group->SetInput(false);
    group->SetAlpha(0);
}

void OfflineProductionMenu::Show() {
    // Reads and clears the flag in one step: a return from the store keeps offer and texts, and
    // the next ordinary opening reads them afresh.
    if (!std::exchange(onHold, false))
        UpdateVisuals();
    open = true;
    _children->SetShow(true);
    group->SetInput(true);
    Engine::Tween::Alpha(group, 1, _fadeInSpeed);
}

void OfflineProductionMenu::UpdateVisuals() {
    offer = Production::OfflineEarnings::Unpaid();
    // With nothing unpaid the texts show a default value, while the offer itself stays empty and
    // cannot be claimed.
    const auto shown = offer.value_or(Production::OfflineEarnings());
    const Engine::TimeSpan maxTime = GameDesign::OFFLINE_CASH_TIME().at(Upgrade::OfOfflineTime().Level()).span;
    const Engine::Decimal rate = GameDesign::OFFLINE_CASH_FRACTION().at(Upgrade::OfOfflineRate().Level()).fraction;

    _earnedTimeText->SetText("You earned in " + TimeExtensions::FormatSpan(shown.Length()) + ":");
    _earnedAmountText->SetText(Utils::MathUtils::PrefixBigNumber(shown.Income()));
    _maxTimeText->SetText(TimeExtensions::FormatSpan(maxTime));
    _earningRateText->SetText((rate * 100).ToBigInteger().ToString() + "%");
}

void OfflineProductionMenu::Hide() {
    // Has to come before open is cleared, because Claim refuses to pay for a closed popup.
    if (!onHold)
        Claim(1, _claimSound, 5);
    open = false;
    _children->SetShow(false);
    group->SetInput(false);
    Engine::Tween::Alpha(group, 0, _fadeOutSpeed);
}

Engine::Task<> OfflineProductionMenu::OnAdsClicked() {
    // The offer is tested first, so a tap without one leaves watchingAd unset.
    if (!IsOnOffer() || std::exchange(watchingAd, true))
        co_return;
    const Engine::Finally watched([this] { watchingAd = false; });
    // The popup may have been closed, and paid once, while the ad ran. Claim then returns false,
    // and neither the menu nor analytics hears of it.
    if (!co_await WatchRewardedAd() || !Claim(2, _x2Sound, 5))
        co_return;
    MainMenusController::Instance()->ShowBuildMenu();
    AnalyticsManager::Instance().OnAdWatchedOfflineX2();
}

void OfflineProductionMenu::OnCrystalsClicked() {
    if (!IsOnOffer() || watchingAd)
        return;
    auto& menus = *MainMenusController::Instance();
    if (Currencies::CrystalsController::Instance().SpendCrystals(X4_PRICE, "buy_offline_x4")) {
        Claim(4, _x4Sound, 10);
        menus.ShowBuildMenu();
        AnalyticsManager::Instance().OnBuyOfflineX4();
    } else {
        onHold = true;
        menus.ShowStoreAndReturn(this, nullptr, false);
        // If the popup is still open after the call, the hold is dropped, so that a later Hide
        // pays as usual.
        onHold = !open;
    }
}

bool OfflineProductionMenu::Claim(int factor, const std::shared_ptr<Engine::AudioClip>& sound, int flyingCoins) {
    if (!IsOnOffer())
        return false;
    // The offer is emptied before Pay runs, so a nested call would find nothing to claim.
    std::exchange(offer, std::nullopt)->Pay(factor);
    Audio::AudioManager::Instance()->PlaySound(sound);
    UIAnimations::Instance().PlayCurrencyEffect(Transform().Position(), flyingCoins, true);
    return true;
}

} // namespace QuillmereGames::Fernhollow::UserInterface
