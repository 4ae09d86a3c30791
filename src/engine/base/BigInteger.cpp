/*
 * Does the arithmetic that the inline operators cannot finish in 128 bits. Wide::Of widens both
 * operands, the boost type computes, and Wide::ToNumber brings the result back to the narrow form
 * whenever it fits. Each value therefore has just one form, on which Hash and ToInt128 rely.
 */
#include "engine/base/BigInteger.h"

#include "engine/base/Errors.h"
#include "engine/base/TextScanner.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace QuillmereGames::Fernhollow::Engine {

using Unbounded =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

struct BigInteger::Wide {
    Unbounded value;

    static Unbounded Of(const BigInteger& number) {
        if (number.wide)
            return number.wide->value;
        // The signed upper half times 2^64, plus the unsigned lower half. For -1 that is -2^64 +
        // (2^64 - 1).
        const Unbounded high = static_cast<std::int64_t>(number.narrow >> 64);
        return high * (Unbounded(1) << 64) + static_cast<std::uint64_t>(number.narrow);
    }

    static BigInteger ToNumber(Unbounded value) {
        // Two's complement holds one more negative number than positive ones.
        const bool negative = value < 0;
        // This maps -2^127 to 2^127 - 1, so one test for bits from 127 up serves both signs, and
        // undoing it in 128 bits below cannot overflow.
        const Unbounded magnitude = negative ? -value - 1 : value;
        BigInteger number;
        if (magnitude >> 127 != 0) {
            number.wide = std::make_shared<const Wide>(Wide{std::move(value)});
            return number;
        }
        const Int128 high = static_cast<std::uint64_t>(magnitude >> 64);
        const Int128 narrow = high << 64 | static_cast<std::uint64_t>(magnitude & UINT64_MAX);
        number.narrow = negative ? -narrow - 1 : narrow;
        return number;
    }
};

BigInteger BigInteger::Parse(std::string_view text) {
    TextScanner scanner(text, "a whole number");
    const bool negative = scanner.Minus();
    const std::string_view digits = scanner.Digits();
    if (digits.empty())
        scanner.Fail();
    scanner.ExpectEnd();

    BigInteger number;
    // Built up as a positive number and negated last. For -2^127 it is wide on the way, and the
    // negation makes it narrow again.
    for (const char digit : digits)
        number = number * 10 + (digit - '0');
    return negative ? -number : number;
}

std::string BigInteger::ToString() const {
    return wide ? wide->value.str() : fmt::format("{}", narrow);
}

BigInteger BigInteger::Pow(BigInteger base, unsigned exponent) {
    BigInteger power = 1;
    // Squares the base for each further binary digit of the exponent: 3^5 becomes 3 * 3^4. An
    // exponent of 0 gives 1.
    for (; exponent > 0; exponent /= 2) {
        if (exponent % 2 == 1)
            power *= base;
        if (exponent > 1)
            base *= base;
    }
    return power;
}

double BigInteger::Log(double base) const {
    if (*this < 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (IsZero())
        return -std::numeric_limits<double>::infinity();
    if (*this <= INT32_MAX)
        return std::log(static_cast<double>(narrow)) / std::log(base);

    // The number is scaled so that its top bit is bit 63, since the largest ones exceed a double,
    // and the shift is added back as a logarithm. For 2^100 the shift is 37 and 2^63 remains, so
    // in base 2 the result is 63 + 37 = 100.
    const Unbounded value = Wide::Of(*this);
    const int shift = static_cast<int>(boost::multiprecision::msb(value)) + 1 - 64;
    const auto leadingBits = static_cast<std::uint64_t>(shift >= 0 ? value >> shift : value << -shift);
    return std::log(static_cast<double>(leadingBits)) / std::log(base) + shift / (std::log(base) / std::log(2.0));
}

std::size_t BigInteger::Hash() const {
    // A wide number never equals a narrow one, so the two ways of hashing need not agree.
    return wide ? hash_value(wide->value) : static_cast<std::size_t>(narrow ^ (narrow >> 64));
}

Int128 BigInteger::ToInt128() const {
    if (wide)
        throw OverflowError("The number does not fit in 128 bits.");
    return narrow;
}

std::int64_t BigInteger::ToInt64() const {
    // The comparisons also cover wide numbers, so `narrow` is read only when it holds the value.
    if (*this < INT64_MIN || *this > INT64_MAX)
        throw OverflowError("The number does not fit in 64 bits.");
    return static_cast<std::int64_t>(narrow);
}

BigInteger BigInteger::WideSum(const BigInteger& a, const BigInteger& b) {
    return Wide::ToNumber(Wide::Of(a) + Wide::Of(b));
}

BigInteger BigInteger::WideDifference(const BigInteger& a, const BigInteger& b) {
    return Wide::ToNumber(Wide::Of(a) - Wide::Of(b));
}

BigInteger BigInteger::WideProduct(const BigInteger& a, const BigInteger& b) {
    return Wide::ToNumber(Wide::Of(a) * Wide::Of(b));
}

BigInteger BigInteger::WideQuotient(const BigInteger& a, const BigInteger& b) {
    // The inline division sends every divisor that is not positive here, zero included. That also
    // covers -2^127 / -1, whose result of 2^127 needs the wide form.
    if (b.IsZero())
        throw DivideByZeroError("Attempted to divide by zero.");
    return Wide::ToNumber(Wide::Of(a) / Wide::Of(b));
}

int BigInteger::WideCompare(const BigInteger& a, const BigInteger& b) {
    return Wide::Of(a).compare(Wide::Of(b));
}

} // namespace QuillmereGames::Fernhollow::Engine
