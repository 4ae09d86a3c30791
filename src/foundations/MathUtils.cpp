/*
 * Shortens big amounts to a number with a suffix and reads such texts back, both by way of one
 * table in which a suffix's index gives its power of 1000. Durations are split into weeks down to
 * seconds and written with whichever names the caller passes. The remaining helpers are
 * independent calculations without shared state.
 */
#include "foundations/MathUtils.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Utils {

using Engine::BigInteger;
using Engine::Decimal;

namespace {

constexpr int LETTERS = 26;
constexpr int PAIRS = LETTERS * LETTERS;

// `PREFIXES` keeps views into these characters, so they need static storage. Index 10 gives 'A' +
// 0 and 'A' + 10, which is AK.
constexpr auto LETTER_PAIRS = [] {
    std::array<std::array<char, 2>, PAIRS> pairs{};
    for (int i = 0; i < PAIRS; ++i)
        pairs[i] = {static_cast<char>('A' + i / LETTERS), static_cast<char>('A' + i % LETTERS)};
    return pairs;
}();

constexpr int LAST_PREFIX = static_cast<int>(MathUtils::PREFIXES.size()) - 1;

BigInteger UnitOf(int prefix) {
    return BigInteger::Pow(1000, prefix + 1);
}

/// Negative for an amount that is shown plain.
int PrefixOf(const BigNumber& number) {
    const Decimal thousands(BigNumber::Log1000(number < 0 ? -number : number));
    // Rounding comes before the cut to a whole number, which is why a suffix starts early: 967 has
    // a logarithm of about 0.9951, which rounds to 1.00 and gives index 0, K. For 966 it is 0.99,
    // so index -1. Amounts beyond the table stay with ZZ and get a longer number.
    return std::min(static_cast<int>(thousands.Round(2).ToBigInteger().ToInt64()) - 1, LAST_PREFIX);
}

} // namespace

constinit const std::array<std::string_view, 680> MathUtils::PREFIXES = [] {
    std::array<std::string_view, 680> prefixes{"K", "M", "B", "T"};
    for (int i = 0; i < PAIRS; ++i)
        prefixes[4 + i] = {LETTER_PAIRS[i].data(), 2};
    return prefixes;
}();

std::string MathUtils::PrefixBigNumber(const BigNumber& number) {
    // Zero has no logarithm, so it must not reach `PrefixOf`.
    const int prefix = number.IsZero() ? -1 : PrefixOf(number);
    if (prefix < 0)
        return number.ToString();
    return (number / UnitOf(prefix)).ToString().append(PREFIXES[prefix]);
}

BigNumber MathUtils::DePrefixBigNumber(std::string_view text) {
    // Each suffix ends in a capital, so a plain number skips the search through the table.
    const bool endsInCapital = !text.empty() && text.back() >= 'A' && text.back() <= 'Z';
    // Backwards, so that 5AK is read with AK and not with K.
    for (int prefix = LAST_PREFIX; endsInCapital && prefix >= 0; --prefix) {
        if (text.ends_with(PREFIXES[prefix]))
            return BigNumber::WithinDigits(
                BigNumber::Parse(text.substr(0, text.size() - PREFIXES[prefix].size())) * UnitOf(prefix), text);
    }
    return BigNumber::Parse(text);
}

std::string MathUtils::FormatTime(Engine::TimeSpan time, bool fullUnitNames, int maxUnits) {
    constexpr UnitNames FULL = {" weeks", " days", " hours", " minutes", " seconds"};
    constexpr UnitNames SHORT = {"w", "d", "h", "m", "s"};
    return FormatUnits(time, fullUnitNames ? FULL : SHORT, maxUnits);
}

std::string MathUtils::FormatUnits(Engine::TimeSpan time, const UnitNames& names, int maxUnits) {
    const int counts[] = {time.Days() / 7, time.Days() % 7, time.Hours(), time.Minutes(), time.Seconds()};
    std::string text;
    int written = 0;
    for (std::size_t unit = 0; unit < names.size(); ++unit) {
        // A unit that is zero does not use up `maxUnits`: 1 day, 0 hours and 5 minutes with two
        // units is "1d 5m".
        if (counts[unit] < 1)
            continue;
        text += fmt::format("{}{}{}", text.empty() ? "" : " ", counts[unit], names[unit]);
        if (++written >= maxUnits)
            break;
    }
    return text;
}

int MathUtils::Loop(int value, int minValue, int maxValue) {
    if (value > maxValue)
        return minValue;
    return value < minValue ? maxValue : value;
}

std::pair<BigInteger, BigInteger> MathUtils::Fraction(const Decimal& number) {
    return {number.Coefficient(), BigInteger::Pow(10, number.Scale())};
}

// Counts its own copy down, so 4 gives 4 * 3 * 2 * 1 = 24. Zero and negative numbers never enter
// the loop and give 1.
BigNumber MathUtils::Factorial(BigNumber number) {
    BigNumber product = BigNumber::ONE;
    for (; number > 0; --number)
        product *= number;
    return product;
}

} // namespace QuillmereGames::Fernhollow::Utils
