/*
 * Runs three store offers on flags and start times in the saved purchases. Remaining time is
 * worked out from the clock at each call, so no timer has to run and an offer continues across
 * restarts. Flags are what stop an offer from being started or claimed again.
 */
#include "model/economy/StoreOffers.h"

#include "engine/base/Clock.h"
#include "model/economy/BoostHelpers.h"
#include "model/economy/BoostsController.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "model/state/RuntimeData.h"

namespace QuillmereGames::Fernhollow::Purchasing {

using Currencies::CrystalsController;
using Currencies::CurrencyController;
using Engine::Clock;
using Engine::TimeSpan;

namespace {
Runtime::PurchaseState& State() {
    return Runtime::RuntimeData::Instance().Purchases();
}
} // namespace

void DailyOffer::Start() {
    // An offer begun at 10:00 can be claimed until 13:00, but the next one cannot begin before
    // 10:00 the day after, claimed or not.
    if (State().DailyOfferStarted + GIFT_RESET_TIME > Clock::UtcNow())
        return;
    State().DailyOfferStarted = Runtime::RuntimeData::Instance().LatestTime();
    State().DailyOfferClaimed = false;
}

TimeSpan DailyOffer::TimeLeft() {
    // Goes negative once the offer has run out, so callers should compare it with zero.
    return State().DailyOfferStarted + GIFT_WAIT_TIME - Clock::UtcNow();
}

bool DailyOffer::IsActive() {
    return !State().DailyOfferClaimed && TimeLeft() > TimeSpan::ZERO;
}

bool DailyOffer::Claim() {
    if (!IsActive())
        return false;
    // Setting the flag makes `IsActive` false, so a second claim in the same offer pays nothing.
    State().DailyOfferClaimed = true;
    CrystalsController::Instance().AddCrystals(CRYSTALS, "daily offer in store");
    return true;
}

bool StarterPack::Start() {
    // The exchange sets the flag and returns its old value, so only the first call gets past this
    // line.
    if (std::exchange(State().StarterPackActivated, true))
        return false;
    State().StarterPackStarted = Clock::UtcNow();
    // Stored now, so later upgrades do not change the pack: a base production of 5 fixes it at
    // 5000.
    State().StarterPackCash = CurrencyController::Instance().Cash().BaseProduction() * SECONDS_OF_INCOME;
    return true;
}

TimeSpan StarterPack::TimeLeft() {
    return State().StarterPackStarted + STARTER_PACK_DURATION - Clock::UtcNow();
}

bool StarterPack::IsActive() {
    return State().StarterPackActivated && !State().StarterPackPurchased && TimeLeft() > TimeSpan::ZERO;
}

void StarterPack::ApplyRewards() {
    CrystalsController::Instance().AddCrystals(CRYSTALS, "starter pack in store");
    CurrencyController::Instance().Cash().Add(State().StarterPackCash);
    Boosts::BoostHelpers::Add(Boosts::BoostsController::Instance()->Cash().BoostWithId(BOOST_ID));
    // Ends the offer at once, even with time left.
    State().StarterPackPurchased = true;
}

bool SocialReward::Claim(int crystals) {
    // The order matters: while the page has not been opened, the exchange does not run, and the
    // reward stays available for later.
    if (!State().FacebookOpened || std::exchange(State().FacebookClaimed, true))
        return false;
    CrystalsController::Instance().AddCrystals(crystals, "facebook_page_visited");
    return true;
}

} // namespace QuillmereGames::Fernhollow::Purchasing
