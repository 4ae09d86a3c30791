#pragma once

#include "foundations/BigNumber.h"
#include "foundations/OrderedMap.h"

#include <memory>

namespace QuillmereGames::Fernhollow::Runtime {

/// The saved balances: the crystals, and a record for each currency id.
class CurrencyState {
public:
    struct Currency {
        BigNumber Balance;
        /// Per second, before prestige and boosts.
        BigNumber Production = 1;
        Engine::Decimal Prestige{10, 1};

        static void JsonMembers(auto& self, auto&& member) {
            member("balance", self.Balance);
            member("production", self.Production);
            member("prestige", self.Prestige);
        }
    };

    int Crystals = 10;

    const OrderedMap<std::string, std::shared_ptr<Currency>>& Currencies() const { return currencies; }

    /// A currency without a record reads as a new record would, and none is made.
    BigNumber GetBalance(const std::string& currency) const { return Peek(currency).Balance; }
    BigNumber GetProduction(const std::string& currency) const { return Peek(currency).Production; }
    Engine::Decimal GetPrestige(const std::string& currency) const { return Peek(currency).Prestige; }

    void SetBalance(const std::string& currency, const BigNumber& value) { GetOrCreate(currency)->Balance = value; }
    void SetProduction(const std::string& currency, const BigNumber& value) {
        GetOrCreate(currency)->Production = value;
    }
    void SetPrestige(const std::string& currency, Engine::Decimal value) { GetOrCreate(currency)->Prestige = value; }

    std::shared_ptr<Currency> GetOrCreate(const std::string& currency);

    static void JsonMembers(auto& self, auto&& member) {
        member("crystals", self.Crystals);
        member("currencies", self.currencies);
    }

private:
    const Currency& Peek(const std::string& currency) const;

    OrderedMap<std::string, std::shared_ptr<Currency>> currencies;
};

} // namespace QuillmereGames::Fernhollow::Runtime
