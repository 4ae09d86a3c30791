/*
 * Answers which boosts of one currency run and what they add up to. `Init` copies the five
 * described boosts into `all`, and every lookup works on those copies. `Combined` asks about each
 * kind in `all`, while `CombinedCount` and `LongestActiveBoost` start from the slots in the save
 * and look up the boost for each.
 */
#include "model/economy/BoostCollection.h"

#include "engine/scene/Fields.h"
#include "model/economy/BoostHelpers.h"
#include "model/economy/CurrencyController.h"
#include "model/state/RuntimeData.h"

namespace QuillmereGames::Fernhollow::Boosts {

using Engine::Decimal;
using Runtime::BoostState;

namespace {

struct RunningBoost {
    const Boost* boost;
    BoostState state;
};

/// In the order of the save's slots, to which this adds none.
std::vector<RunningBoost> RunningBoosts(const BoostCollection& collection, const std::string& currency) {
    std::vector<RunningBoost> running;
    // A slot whose id matches no boost gives null, which counts as not active and is skipped.
    // `IsActive` can create a slot, but here it is asked only about kinds that already have one.
    for (const auto& [id, state] : Runtime::RuntimeData::Instance().Boosts().GetCurrencyBoosts(currency))
        if (const Boost* boost = collection.BoostWithId(id); BoostHelpers::IsActive(boost))
            running.push_back({boost, state});
    return running;
}

} // namespace

void BoostCollection::Describe(Engine::Fields<BoostCollection>& fields) {
    FIELDS(_currency, _boost2, _boost4, _boost6, _boost8, _boost10);
}

void BoostCollection::Init() {
    all = {_boost2, _boost4, _boost6, _boost8, _boost10};
    const Currencies::Currency* currency = Currency();
    // Only the copies in `all` learn their currency. The named members keep a null one, and
    // `BoostHelpers` would throw on them.
    for (Boost& boost : all)
        boost.SetCurrency(currency);
}

const Currencies::Currency* BoostCollection::Currency() const {
    return Currencies::CurrencyController::Instance().GetCurrency(_currency);
}

const Boost* BoostCollection::BoostWithId(unsigned id) const {
    for (const Boost& boost : all)
        if (boost.Id() == id)
            return &boost;
    return nullptr;
}

Decimal BoostCollection::Combined() const {
    Decimal sum;
    for (const Boost& boost : all)
        if (BoostHelpers::IsActive(&boost))
            sum += boost.Multiplier();
    // A zero would wipe out the production it multiplies, so no running boost counts as 1.0.
    return sum == 0 ? Decimal(10, 1) : sum;
}

Decimal BoostCollection::CombinedCount() const {
    Decimal sum;
    for (const RunningBoost& running : RunningBoosts(*this, _currency))
        sum += running.boost->Multiplier();
    return sum;
}

bool BoostCollection::LongestActiveBoost(const Boost*& boost, BoostState& state) const {
    boost = nullptr;
    state = {};
    for (const RunningBoost& running : RunningBoosts(*this, _currency)) {
        // The strict comparison keeps the earlier slot on a tie: with ends at 12:00, 12:30 and
        // 12:30, the second is returned.
        if (running.state.ExpirationDate() > state.ExpirationDate()) {
            boost = running.boost;
            state = running.state;
        }
    }
    return boost != nullptr;
}

} // namespace QuillmereGames::Fernhollow::Boosts
