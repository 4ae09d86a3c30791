#pragma once

#include "engine/base/DateTime.h"
#include "foundations/OrderedMap.h"

namespace QuillmereGames::Fernhollow::Runtime {

/// The running period of one kind of boost.
struct BoostState {
    /// The state of a kind that never ran.
    static const BoostState Useless;

    Engine::TimeSpan Duration;
    /// In UTC.
    Engine::DateTime StartTime;

    Engine::DateTime ExpirationDate() const { return StartTime + Duration; }
    bool operator==(const BoostState&) const = default;

    static void JsonMembers(auto& self, auto&& member) {
        member("duration", self.Duration);
        member("start_time", self.StartTime);
        member("expiration_date", self.ExpirationDate());
    }
};

inline constexpr BoostState BoostState::Useless{};

/// One kind of boost of one currency.
struct BoostSlot {
    /// Equal to the boost's multiplier.
    std::uint32_t Id = 0;
    /// Held and not started.
    std::uint32_t Count = 0;
    BoostState State;

    static void JsonMembers(auto& self, auto&& member) {
        member("id", self.Id);
        member("count", self.Count);
        member("state", self.State);
    }
};

/// The saved inventory of boosts and the boosts that run, by currency id.
class BoostsState {
public:
    /// In local time.
    Engine::DateTime LastFreeBoostActivationTime;

    const OrderedMap<std::string, std::vector<BoostSlot>>& Boosts() const { return boosts; }

    /// A copy of the states by boost id, in slot order.
    OrderedMap<std::uint32_t, BoostState> GetCurrencyBoosts(const std::string& currency) const;

    /// Null when there is no such slot and `create` is false. The pointer is good until the next slot is made.
    BoostSlot* TryGetOrCreateBoost(const std::string& currency, std::uint32_t id, bool create);

    std::uint32_t GetAmount(const std::string& currency, std::uint32_t id) const;
    void SetAmount(const std::string& currency, std::uint32_t id, std::uint32_t amount);
    void Add(const std::string& currency, std::uint32_t id);
    /// False when none is held.
    bool Remove(const std::string& currency, std::uint32_t id);

    void SetActive(const std::string& currency, std::uint32_t id, BoostState state);
    /// Leaves an empty slot in the save when there was none.
    BoostState TryGetActive(const std::string& currency, std::uint32_t id);

    static void JsonMembers(auto& self, auto&& member) {
        member("last_free_boost_activation_time", self.LastFreeBoostActivationTime);
        member("boosts", self.boosts);
    }

private:
    OrderedMap<std::string, std::vector<BoostSlot>> boosts;
};

} // namespace QuillmereGames::Fernhollow::Runtime
