/*
 * Keeps, for each currency, a list of slots that pair a boost's id with the number owned and its
 * active state. Nearly all access goes through one search that returns the first slot with an id.
 * Reading methods leave the save unchanged, except `TryGetActive`, which may add a slot.
 */
#include "model/state/BoostsState.h"

#include "foundations/SaturatingAdd.h"

#include <set>

namespace QuillmereGames::Fernhollow::Runtime {

namespace {

/// `slots` may be null.
auto* FindSlot(auto* slots, std::uint32_t id) {
    // The typed null gives both returns the same type, and it is a pointer to const when the slots
    // are const.
    decltype(slots->data()) none = nullptr;
    if (!slots)
        return none;
    const auto found = std::ranges::find(*slots, id, &BoostSlot::Id);
    return found == slots->end() ? none : &*found;
}

} // namespace

OrderedMap<std::uint32_t, BoostState> BoostsState::GetCurrencyBoosts(const std::string& currency) const {
    // The save's slots are as many as its text holds, so each id is not looked up among those before it.
    std::vector<std::pair<std::uint32_t, BoostState>> states;
    // The first slot of a repeated id wins, as it does in `FindSlot`: slots 4, 7, 4 yield 4 and 7,
    // with the state of the first 4.
    std::set<std::uint32_t> ids;
    if (const auto* slots = boosts.Find(currency))
        for (const BoostSlot& slot : *slots)
            if (ids.insert(slot.Id).second)
                states.emplace_back(slot.Id, slot.State);
    return {states.begin(), states.end()};
}

BoostSlot* BoostsState::TryGetOrCreateBoost(const std::string& currency, std::uint32_t id, bool create) {
    BoostSlot* slot = FindSlot(boosts.Find(currency), id);
    // Without `create`, an unknown currency or id gives null and adds nothing. Do not keep the
    // pointer: adding another slot to the same currency may move them all.
    return slot || !create ? slot : &boosts[currency].emplace_back(BoostSlot{.Id = id});
}

std::uint32_t BoostsState::GetAmount(const std::string& currency, std::uint32_t id) const {
    const BoostSlot* slot = FindSlot(boosts.Find(currency), id);
    return slot ? slot->Count : 0;
}

void BoostsState::SetAmount(const std::string& currency, std::uint32_t id, std::uint32_t amount) {
    TryGetOrCreateBoost(currency, id, true)->Count = amount;
}

void BoostsState::Add(const std::string& currency, std::uint32_t id) {
    std::uint32_t& count = TryGetOrCreateBoost(currency, id, true)->Count;
    // At the largest value the count stays put instead of wrapping round to zero.
    count = SaturatingAdd(count, 1);
}

bool BoostsState::Remove(const std::string& currency, std::uint32_t id) {
    BoostSlot* slot = TryGetOrCreateBoost(currency, id, false);
    // A missing slot and an empty one are refused alike, which also keeps the unsigned count from
    // going below zero.
    if (!slot || slot->Count == 0)
        return false;
    // The slot stays in the list even at zero, because it also holds the active state.
    --slot->Count;
    return true;
}

void BoostsState::SetActive(const std::string& currency, std::uint32_t id, BoostState state) {
    // Leaves the count alone: using up an owned boost is a separate call to `Remove`.
    TryGetOrCreateBoost(currency, id, true)->State = state;
}

BoostState BoostsState::TryGetActive(const std::string& currency, std::uint32_t id) {
    // A missing slot is created here, with a default state and a count left at its default.
    return TryGetOrCreateBoost(currency, id, true)->State;
}

} // namespace QuillmereGames::Fernhollow::Runtime
