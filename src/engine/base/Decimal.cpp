/*
 * Works on coefficients as big integers, so intermediate results can outgrow what a Decimal holds.
 * Parsing, sums, products and quotients all end in Nearest, which brings the exact value back
 * under LIMIT and is where digits are lost. Floating-point values take the same path by way of
 * their text.
 */
#include "engine/base/Decimal.h"

#include "engine/base/Errors.h"
#include "engine/base/TextScanner.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace QuillmereGames::Fernhollow::Engine {

namespace {

/// Enough for the text of any double.
constexpr int MAX_EXPONENT = 400;
/// Twice the longest text of a decimal (a sign, a point and 29 digits), and more than any double's. Reading costs the
/// square of the length, so a longer text is refused before it is read.
constexpr std::size_t MAX_TEXT_LENGTH = 64;

BigInteger PowerOfTen(int exponent) {
    return BigInteger::Pow(10, exponent);
}

/// The coefficient of `number` at a scale that is not below its own.
BigInteger Rescaled(const Decimal& number, int scale) {
    return number.Coefficient() * PowerOfTen(scale - number.Scale());
}

// Divides, then compares twice the remainder with the divisor to see which side of a half it is
// on. With HalfToEven, 25 / 10 stays at 2, while 35 / 10 goes from 3 to 4.
BigInteger RoundedQuotient(const BigInteger& numerator, const BigInteger& denominator, Rounding rounding) {
    BigInteger quotient = numerator / denominator;
    const auto half = (numerator - quotient * denominator).Abs() * 2 <=> denominator.Abs();
    const bool staysOnHalf = rounding == Rounding::HalfToEven && (quotient % 2).IsZero();
    if (rounding == Rounding::TowardZero || std::is_lt(half) || (std::is_eq(half) && staysOnHalf))
        return quotient;
    // The step away from zero takes its sign from the operands, because the quotient may be 0: -7
    // / 10 gives 0 and has to become -1.
    return quotient + ((numerator < 0) == (denominator < 0) ? 1 : -1);
}

std::string TextOf(const BigInteger& coefficient, int scale) {
    // Padding to one digit more than the scale leaves a zero before the point: 5 at scale 2
    // becomes 005, then 0.05.
    std::string text = fmt::format("{:0>{}}", coefficient.Abs().ToString(), scale + 1);
    if (scale > 0)
        text.insert(text.size() - scale, ".");
    return coefficient < 0 ? "-" + text : text;
}

int ScanExponent(TextScanner& scanner) {
    if (!scanner.Accept('e') && !scanner.Accept('E'))
        return 0;
    const int sign = scanner.Minus() ? -1 : 1;
    // The bound also limits the power of ten that Nearest has to build.
    return sign * scanner.Number(0, MAX_EXPONENT);
}

} // namespace

Decimal::Decimal(double value) : Decimal(FromSignificantDigits(value, 15)) {}

Decimal::Decimal(float value) : Decimal(FromSignificantDigits(value, 7)) {}

Decimal Decimal::FromSignificantDigits(double value, int digits) {
    // Written as a negation so that NaN, for which every such comparison is false, is refused too.
    if (!(std::abs(value) < static_cast<double>(LIMIT)))
        ThrowOverflow();
    // One digit stands before the point, hence `digits - 1` after it. At 15 digits 0.1 is written
    // 1.00000000000000e-01 and trimmed back to 0.1.
    return Parse(fmt::format("{:.{}e}", value, digits - 1)).WithoutTrailingZeros();
}

Decimal Decimal::Nearest(const BigInteger& numerator, const BigInteger& denominator, int scale) {
    if (scale < 0)
        return Nearest(numerator * PowerOfTen(-scale), denominator, 0);
    // Drops one more decimal at a time until the coefficient fits. Each try starts from the exact
    // value: rounding 1.46 in two steps would give 1.5 and then 2, not 1.
    for (int kept = std::min(scale, MAX_SCALE); kept >= 0; --kept) {
        const auto rounded = RoundedQuotient(numerator, denominator * PowerOfTen(scale - kept), Rounding::HalfToEven);
        if (rounded.Abs() < LIMIT)
            return {rounded.ToInt128(), kept};
    }
    ThrowOverflow();
}

Decimal Decimal::Parse(std::string_view text) {
    if (text.size() > MAX_TEXT_LENGTH)
        throw FormatError(fmt::format("'{:.24}...' ({} characters) is not a decimal number, which has at most {}.",
                                      text, text.size(), MAX_TEXT_LENGTH));
    TextScanner scanner(text, "a decimal number");
    const bool negative = scanner.Minus();
    std::string digits(scanner.Digits());
    const std::string_view fraction = scanner.Accept('.') ? scanner.Digits() : "";
    digits += fraction;
    if (digits.empty())
        scanner.Fail();
    const int exponent = ScanExponent(scanner);
    scanner.ExpectEnd();
    // An exponent only moves the scale: -1.25e1 has digits 125 and scale 2 - 1, which is -12.5.
    // The sign travels in the denominator.
    return Nearest(BigInteger::Parse(digits), negative ? -1 : 1, static_cast<int>(fraction.size()) - exponent);
}

std::string Decimal::ToString() const {
    return TextOf(coefficient, scale);
}

std::string Decimal::ToFixed(int decimals) const {
    // Rounding leaves a shorter number alone, and rescaling then adds its zeros: 1.5 to two
    // decimals is 1.50.
    return TextOf(Rescaled(Round(decimals, Rounding::HalfAwayFromZero), decimals), decimals);
}

Decimal Decimal::Round(int decimals, Rounding rounding) const {
    if (scale <= decimals)
        return *this;
    return {RoundedQuotient(coefficient, PowerOfTen(scale - decimals), rounding).ToInt128(), decimals};
}

Decimal Decimal::WithoutTrailingZeros(int leastScale) const {
    Decimal trimmed = *this;
    while (trimmed.scale > std::max(leastScale, 0) && trimmed.coefficient % 10 == 0)
        trimmed = {trimmed.coefficient / 10, trimmed.scale - 1};
    return trimmed;
}

double Decimal::ToDouble() const {
    return static_cast<double>(coefficient) / static_cast<double>(PowerOfTen(scale).ToInt128());
}

Decimal Decimal::Sum(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.scale, b.scale);
    return Nearest(Rescaled(a, scale) + Rescaled(b, scale), 1, scale);
}

Decimal Decimal::Product(const Decimal& a, const Decimal& b) {
    // Widened before multiplying, since two 96-bit coefficients can need 192 bits.
    return Nearest(BigInteger(a.coefficient) * b.coefficient, 1, a.scale + b.scale);
}

Decimal Decimal::Quotient(const Decimal& a, const Decimal& b) {
    const BigInteger numerator = Rescaled(a, MAX_SCALE + b.scale);
    // Trims the zeros of the 28-decimal result, but not below the difference of the scales: 3.00 /
    // 1.5 is 2.0.
    return Nearest(numerator, b.coefficient, MAX_SCALE).WithoutTrailingZeros(a.scale - b.scale);
}

std::strong_ordering Decimal::Compare(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.scale, b.scale);
    // Compares exactly, without Nearest, so it neither rounds nor runs out of range.
    return Rescaled(a, scale) <=> Rescaled(b, scale);
}

void Decimal::ThrowOverflow() {
    throw OverflowError("The value is out of range for a decimal number.");
}

} // namespace QuillmereGames::Fernhollow::Engine
