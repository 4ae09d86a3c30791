#pragma once

#include "engine/base/DateTime.h"
#include "foundations/BigNumber.h"

#include <array>
#include <utility>

namespace QuillmereGames::Fernhollow::Utils {

/// The suffixed texts of amounts, the text of a duration, and a few small numeric helpers.
class MathUtils {
public:
    /// K, M, B, T, then AA to ZZ. Entry k names the factor 1000^(k + 1).
    static const std::array<std::string_view, 680> PREFIXES;

    /// A suffixed text shows hundredths.
    static constexpr Engine::Decimal PRECISION = 100;

    /// 1234567 is "1.23M". A suffix takes over a little below its unit, so 967 is "0.96K".
    static std::string PrefixBigNumber(const BigNumber& number);
    /// Reads plain or suffixed text, failing as `BigNumber::Parse` does.
    static BigNumber DePrefixBigNumber(std::string_view text);

    /// The first `maxUnits` units that are not zero: "1d 2h", or "1 days 2 hours". Empty for less than a second.
    static std::string FormatTime(Engine::TimeSpan time, bool fullUnitNames, int maxUnits);

    /// The same with other names for weeks, days, hours, minutes and seconds.
    using UnitNames = std::array<std::string_view, 5>;
    static std::string FormatUnits(Engine::TimeSpan time, const UnitNames& names, int maxUnits);

    /// On a tie, these give the second.
    static Engine::DateTime MinTime(Engine::DateTime a, Engine::DateTime b) { return a < b ? a : b; }
    static Engine::TimeSpan MinTime(Engine::TimeSpan a, Engine::TimeSpan b) { return a < b ? a : b; }
    static Engine::DateTime MaxTime(Engine::DateTime a, Engine::DateTime b) { return b < a ? a : b; }
    static Engine::TimeSpan MaxTime(Engine::TimeSpan a, Engine::TimeSpan b) { return b < a ? a : b; }

    /// Past one end, by however much, is the other end.
    static int Loop(int value, int minValue, int maxValue);

    static bool IndexInRange(const auto& collection, int index) { return index >= 0 && index < std::ssize(collection); }

    /// Numerator and denominator, not reduced: 1.50 is 150 over 100.
    static std::pair<Engine::BigInteger, Engine::BigInteger> Fraction(const Engine::Decimal& number);

    static BigNumber Factorial(BigNumber number);
};

} // namespace QuillmereGames::Fernhollow::Utils
