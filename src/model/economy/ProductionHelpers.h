#pragma once

#include "engine/base/DateTime.h"
#include "model/economy/Currency.h"

namespace QuillmereGames::Fernhollow::Production {

/// The rules that turn the islands of the current save into income. Every product is cut to four decimals, so the
/// order of the multiplications is part of each rule.
class ProductionHelpers {
public:
    using Currency = Currencies::Currency;

    /// Per second with prestige, without and with the running boosts.
    static BigNumber CalculateProduction(const Currency& currency);
    static BigNumber CalculateBoostedProduction(const Currency& currency);

    /// Adds up what is built on all islands. Call it after every purchase or upgrade of an item.
    static void UpdateBaseProduction(const Currency& currency);
    static void ResetBaseProduction(const Currency& currency);

    static Engine::Decimal GetPrestige(const Currency& currency);
    static void SetPrestige(const Currency& currency, const Engine::Decimal& value);

    /// Pays the base production of the span, without prestige or boosts.
    static void AddBasedOnTime(const Currency& currency, Engine::TimeSpan span);

    /// The income of so many seconds, whole or not, without boosts.
    static BigNumber CalculateTimewarp(const Currency& currency, const BigNumber& seconds);

    /// The income of one tap on the generator.
    static BigNumber CalculateGeneratorProduction(const Currency& currency);

    /// What an absence that began at `from` (UTC) has earned until now. One that begins in the future earns nothing.
    static BigNumber CalculateOfflineIncome(const Currency& currency, Engine::DateTime from);
    static BigNumber CalculateOfflineIncome(const Currency& currency, Engine::DateTime from, Engine::DateTime until);
};

} // namespace QuillmereGames::Fernhollow::Production
