/*
 * Moves boosts between the player's inventory and the running slots of the save. `Add` fills the
 * inventory, and `Use` takes one out and starts or lengthens its period. Whether a boost runs is
 * worked out from its stored start and duration at each call, so nothing has to switch it off.
 */
#include "model/economy/BoostHelpers.h"

#include "engine/base/Clock.h"
#include "model/state/RuntimeData.h"

namespace QuillmereGames::Fernhollow::Boosts {

using Engine::Clock;
using Runtime::BoostState;

namespace {

/// The kind that is given away now and then.
constexpr unsigned FREE_BOOST_ID = 2;

Runtime::BoostsState& Saved() {
    return Runtime::RuntimeData::Instance().Boosts();
}

const std::string& CurrencyOf(const Boost* boost) {
    if (!boost)
        throw Engine::NullReferenceError("There is no such boost.");
    if (!boost->Currency())
        throw Engine::NullReferenceError("The boost has no currency.");
    return boost->Currency()->Id();
}

} // namespace

void BoostHelpers::Add(const Boost* boost) {
    const std::string& currency = CurrencyOf(boost);
    Saved().Add(currency, boost->Id());
}

unsigned BoostHelpers::Amount(const Boost* boost) {
    const std::string& currency = CurrencyOf(boost);
    return Saved().GetAmount(currency, boost->Id());
}

bool BoostHelpers::Use(const Boost* boost) {
    const std::string& currency = CurrencyOf(boost);
    if (!Saved().Remove(currency, boost->Id()))
        return false;
    // Any use of the x2 kind is recorded here, in local time, whereas `StartTime` below is UTC.
    if (boost->Id() == FREE_BOOST_ID)
        Saved().LastFreeBoostActivationTime = Runtime::RuntimeData::Instance().LatestTime().ToLocalTime();

    BoostState state;
    // Lengthening keeps the original start: a 600-second boost started at 12:00 and used again at
    // 12:04 lasts 1,200 seconds, until 12:20. An expired one starts afresh, or the time since it
    // ended would be counted against it.
    if (IsActive(boost, state))
        state.Duration += boost->Duration();
    else
        state = {.Duration = boost->Duration(), .StartTime = Clock::UtcNow()};
    // `state` is a local copy, so the change reaches the save only through this call.
    Saved().SetActive(currency, boost->Id(), state);
    return true;
}

bool BoostHelpers::IsActive(const Boost* boost, BoostState& state) {
    state = boost ? Saved().TryGetActive(CurrencyOf(boost), boost->Id()) : BoostState::Useless;
    return Clock::UtcNow() < state.ExpirationDate();
}

bool BoostHelpers::IsActive(const Boost* boost) {
    BoostState state;
    return IsActive(boost, state);
}

} // namespace QuillmereGames::Fernhollow::Boosts
