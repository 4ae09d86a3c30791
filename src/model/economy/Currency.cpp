/*
 * Reads and writes a currency's balance and base production in the save, under the currency's id.
 * The object holds neither amount itself, which is why even the setters are const.
 */
#include "model/economy/Currency.h"

#include "model/state/RuntimeData.h"

namespace QuillmereGames::Fernhollow::Currencies {

namespace {

Runtime::CurrencyState& Saved() {
    return Runtime::RuntimeData::Instance().Currencies();
}

} // namespace

BigNumber Currency::Balance() const {
    return Saved().GetBalance(Id());
}

void Currency::SetBalance(const BigNumber& balance) const {
    Saved().SetBalance(Id(), balance);
}

BigNumber Currency::BaseProduction() const {
    return Saved().GetProduction(Id());
}

void Currency::SetBaseProduction(const BigNumber& production) const {
    Saved().SetProduction(Id(), production);
}

bool Currency::Spend(const BigNumber& amount) const {
    const BigNumber balance = Balance();
    // Spending the exact balance is allowed: 30 out of 30 leaves zero. A refusal logs an error, so
    // callers for whom a shortage is normal should compare first.
    if (amount > balance) {
        Engine::Log::Error("Can't spend more than user has.");
        return false;
    }
    SetBalance(balance - amount);
    return true;
}

void Currency::Add(const BigNumber& amount) const {
    SetBalance(Balance() + amount);
}

} // namespace QuillmereGames::Fernhollow::Currencies
