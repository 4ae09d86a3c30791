/*
 * Drives the rows that offer boosts and the display of the time left. The shared row finds its
 * boost by multiplier, fills the slider and the description, and leaves it to each kind of row how
 * a boost is obtained: one uses up its stock before it asks for crystals, the other grants a boost
 * for an ad when the giveaway time is over. Stock, running time and the last free boost are read
 * from the model when needed and not kept in the rows.
 */
#include "ui/screens/boosters/BoostItems.h"

#include "analytics/AnalyticsManager.h"
#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundations/MathUtils.h"
#include "foundations/TimeExtensions.h"
#include "model/economy/BoostHelpers.h"
#include "model/economy/BoostsController.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "model/state/RuntimeData.h"
#include "ui/framework/MainMenusController.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::UserInterface {

using Analytics::AnalyticsManager;
using Boosts::BoostHelpers;
using Boosts::BoostsController;
using Currencies::CrystalsController;
using Engine::Clock;
using Utils::TimeExtensions;

namespace {
Engine::DateTime LastFreeBoost() {
    return Runtime::RuntimeData::Instance().Boosts().LastFreeBoostActivationTime;
}
} // namespace

COMPONENT(BuyBoostItem);
COMPONENT(FreeBoostItem);
COMPONENT(BoostEndTimeDisplay);

void BoostItem::Describe(Engine::Fields<BoostItem>& fields) {
    fields.Inherit<BoosterRow>();
    FIELDS(_boostMultiplier, _activeSlider);
}

const Boosts::Boost& BoostItem::Boost() const {
    // The authored multiplier serves as the id. One that matches no cash boost throws, so callers
    // get a valid reference and need no null test.
    if (const auto* boost = BoostsController::Instance()->Cash().BoostWithId(_boostMultiplier))
        return *boost;
    throw Engine::ArgumentError(fmt::format("There is no x{} boost.", _boostMultiplier));
}

Engine::Decimal BoostItem::Multiplier() const {
    return Boost().Multiplier();
}

void BoostItem::OnUseBtnClicked() {
    AnimateTap();
    Use();
    AnalyticsManager::Instance().OnUseBoost(Multiplier());
}

void BoostItem::Refresh() {
    const BigNumber production = Currencies::CurrencyController::Instance().Cash().BaseProduction();
    // The gain is only what the boost adds: a base production of 100 at x3 gives 300 - 100 = 200.
    const std::string gain = Utils::MathUtils::PrefixBigNumber(production * Multiplier() - production);

    Runtime::BoostState state;
    const bool running = BoostHelpers::IsActive(&Boost(), state);
    _activeSlider->Object().SetActive(running);
    if (running) {
        const double left = (state.ExpirationDate() - Clock::UtcNow()).TotalSeconds();
        // The slider fills up as the boost runs out: with 30 of 120 seconds left it stands at 1 -
        // 30 / 120 = 0.75.
        _activeSlider->SetValue(static_cast<float>(1 - left / state.Duration.TotalSeconds()));
        _descriptionText->SetText("<b>+" + gain + "/s</b>");
    } else {
        _descriptionText->SetText(
            fmt::format("<b>{}</b>\n<size=50%>+{}/s</size>", TimeExtensions::FormatSpanMid(Boost().Duration()), gain));
    }
}

void BuyBoostItem::Describe(Engine::Fields<BuyBoostItem>& fields) {
    fields.Inherit<BoostItem>();
    FIELDS(_amountObject, _btnIcon, _amountText, _btnText, _price);
}

bool BuyBoostItem::NotificationAvailable() const {
    // Readiness is tested first, so that neither stock nor balance is asked for before the economy
    // is up.
    return EconomyIsReady() &&
           (BoostHelpers::Amount(&Boost()) > 0 || CrystalsController::Instance().Balance() >= _price);
}

void BuyBoostItem::Use() {
    if (BoostHelpers::Amount(&Boost()) > 0) {
        BoostHelpers::Use(&Boost());
    } else if (CrystalsController::Instance().SpendCrystals(_price, "buy_boost_x" + Multiplier().ToString())) {
        // A purchase only goes into the stock. The boost is started by a later tap, which then
        // finds an amount above zero.
        BoostHelpers::Add(&Boost());
        AnalyticsManager::Instance().OnBuyBoost(Multiplier());
    } else {
        MainMenusController::Instance()->ShowStore();
    }
}

void BuyBoostItem::Refresh() {
    BoostItem::Refresh();
    const int count = BoostHelpers::Amount(&Boost());
    Runtime::BoostState state;
    _btnIcon->SetActive(count <= 0);
    _amountObject->SetActive(count > 0);
    _amountText->SetText(std::to_string(count));
    // Without stock the button shows the price, even while the boost runs. The state is there
    // because IsActive needs it as an argument; it is not read here.
    _btnText->SetText(count <= 0 ? std::to_string(_price) : BoostHelpers::IsActive(&Boost(), state) ? "EXTEND" : "USE");
}

void FreeBoostItem::Describe(Engine::Fields<FreeBoostItem>& fields) {
    fields.Inherit<BoostItem>();
    FIELDS(_timer);
}

bool FreeBoostItem::NotificationAvailable() const {
    return EconomyIsReady() && GiveawayTimer::IsOver(LastFreeBoost(), FREE_BOOST_GIVEAWAY_TIME);
}

Engine::Task<> FreeBoostItem::UseAfterAd() {
    // Time passes while the ad runs, so the giveaway is tested again afterwards. If it is no
    // longer available, the method ends without a boost or an analytics event.
    if (!NotificationAvailable() || !co_await WatchRewardedAd() || !NotificationAvailable())
        co_return;
    AnalyticsManager::Instance().OnAdWatchedBoost();
    // The free boost passes through the same stock as a bought one, so it has to be added before
    // it can be used.
    BoostHelpers::Add(&Boost());
    BoostHelpers::Use(&Boost());
}

void FreeBoostItem::Refresh() {
    BoostItem::Refresh();
    _timer.Show(LastFreeBoost(), FREE_BOOST_GIVEAWAY_TIME, *_useBtn);
}

void BoostEndTimeDisplay::Describe(Engine::Fields<BoostEndTimeDisplay>& fields) {
    FIELDS(_timeContainer, _timeText);
}

void BoostEndTimeDisplay::Update(float) {
    const Boosts::Boost* boost = nullptr;
    Runtime::BoostState state;
    // The readiness test also guards the lookup, which fills the state that the text below reads.
    // The boost pointer is only there to complete the call.
    const bool running = EconomyIsReady() && BoostsController::Instance()->Cash().LongestActiveBoost(boost, state);
    _timeContainer->SetActive(running);
    if (running)
        _timeText->SetText(TimeExtensions::FormatSpan(state.ExpirationDate() - Clock::UtcNow()));
}

} // namespace QuillmereGames::Fernhollow::UserInterface
