/*
 * Reads, prints and computes amounts held as one big integer, the amount times 10000. `Parse`
 * refuses blank or overlong text first, then adds up the raw values of the whole and the
 * fractional digits, restores the sign and checks the size through `WithinDigits`. Printing,
 * `ToDecimal` and `Log` each take the factor out again.
 */
#include "foundations/BigNumber.h"

#include "engine/base/Errors.h"
#include "engine/base/TextScanner.h"
#include "foundations/MathUtils.h"

#include <fmt/core.h>

#include <exception>

namespace QuillmereGames::Fernhollow {

using Engine::BigInteger;
using Engine::Decimal;

namespace {

/// The raw value of the digits after a point.
BigInteger ParseFraction(std::string_view text) {
    const std::string_view digits = Engine::Trimmed(text);
    if (digits.starts_with('+') || digits.starts_with('-'))
        throw Engine::FormatError("A fraction cannot have a sign.");
    // The power of ten counts leading zeros as well: "05" gives 5 * 10000 / 100 = 500, the raw
    // value of 0.05.
    return BigInteger::Parse(digits) * BigNumber::PRECISION / BigInteger::Pow(10, digits.size());
}

/// The raw value without its sign. Whatever follows a second point is ignored.
BigInteger ParseMagnitude(std::string_view text) {
    const auto point = text.find('.');
    BigInteger whole = BigInteger::Parse(text.substr(0, point)).Abs() * BigNumber::PRECISION;
    if (point == text.npos)
        return whole;
    const std::string_view rest = text.substr(point + 1);
    return whole + ParseFraction(rest.substr(0, rest.find('.')));
}

/// The raw value of 1000^681.
const BigInteger& RawDigitsLimit() {
    static const BigInteger limit = BigInteger::Pow(10, BigNumber::MAX_DIGITS) * BigNumber::PRECISION;
    return limit;
}

} // namespace

constinit const BigNumber BigNumber::ZERO(0);
constinit const BigNumber BigNumber::ONE(1);

BigNumber::BigNumber(const Decimal& number) {
    const Decimal whole = number.Round();
    // The remainder after rounding can have either sign, which decides the way the cut goes:
    // 2.71828 becomes 30000 - 2817 = 27183.
    value = whole.ToBigInteger() * PRECISION + ((number - whole) * DECIMAL_PRECISION).ToBigInteger();
}

BigNumber::BigNumber(std::string_view text) : BigNumber(Utils::MathUtils::DePrefixBigNumber(text)) {}

BigNumber BigNumber::Parse(std::string_view text) {
    if (Engine::Trimmed(text).empty())
        throw Engine::ArgumentError("Can't parse empty string into a number.");
    if (text.size() > MAX_TEXT_LENGTH)
        throw Engine::FormatError(fmt::format("Could not parse {} into number: an amount has at most {} characters.",
                                              Engine::Excerpt(text), MAX_TEXT_LENGTH));
    BigInteger magnitude;
    try {
        magnitude = ParseMagnitude(text);
    } catch (const Engine::FormatError&) {
        std::throw_with_nested(
            Engine::FormatError(fmt::format("Could not parse {} into number.", Engine::Excerpt(text))));
    }
    // The sign comes from the text, since the whole part of "-0.5" is zero and can't carry one.
    return WithinDigits({text.starts_with('-') ? -magnitude : magnitude, Raw()}, text);
}

BigNumber BigNumber::WithinDigits(BigNumber amount, std::string_view text) {
    // The limit itself has one digit too many, so an amount equal to it is refused as well.
    if (amount.value.Abs() >= RawDigitsLimit())
        throw Engine::FormatError(fmt::format("Could not parse {} into number: an amount has at most {} whole digits.",
                                              Engine::Excerpt(text), MAX_DIGITS));
    return amount;
}

std::string BigNumber::ToString() const {
    // The whole part of -50 hundredths is 0 and would lose the minus, so the sign is written by
    // itself. -0.001 truncates to 0 and gets none.
    const BigInteger hundredths = value / (PRECISION / 100);
    std::string text = (hundredths < 0 ? "-" : "") + (hundredths.Abs() / 100).ToString();
    if (const std::int64_t decimals = (hundredths.Abs() % 100).ToInt64())
        text += decimals % 10 == 0 ? fmt::format(".{}", decimals / 10) : fmt::format(".{:02}", decimals);
    return text;
}

Decimal BigNumber::ToDecimal() const {
    return Decimal((value / (PRECISION / 1000)).ToInt128(), 3).WithoutTrailingZeros();
}

BigNumber BigNumber::Pow(const BigNumber& base, BigNumber exponent) {
    if (exponent.IsZero())
        return ONE;
    BigNumber power = base;
    // An exponent of 2.5 goes round at 2.5 and at 1.5, which makes two products and so the third
    // power.
    for (; exponent > ONE; --exponent)
        power *= base;
    return power;
}

double BigNumber::Log(const BigNumber& number, double base) {
    // The raw value is 10000 times the amount, so the logarithm of that factor is taken off.
    return number.value.Log(base) - ONE.value.Log(base);
}

} // namespace QuillmereGames::Fernhollow
