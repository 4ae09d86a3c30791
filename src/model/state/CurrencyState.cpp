/*
 * Finds a currency's record in two ways: `GetOrCreate` stores a new one when needed, while `Peek`
 * falls back on one shared default and leaves the map alone.
 */
#include "model/state/CurrencyState.h"

namespace QuillmereGames::Fernhollow::Runtime {

std::shared_ptr<CurrencyState::Currency> CurrencyState::GetOrCreate(const std::string& currency) {
    auto& record = currencies[currency];
    if (!record)
        record = std::make_shared<Currency>();
    return record;
}

const CurrencyState::Currency& CurrencyState::Peek(const std::string& currency) const {
    static const Currency NEW_RECORD;
    const auto* record = currencies.Find(currency);
    // A null record counts as missing here too.
    return record && *record ? **record : NEW_RECORD;
}

} // namespace QuillmereGames::Fernhollow::Runtime
