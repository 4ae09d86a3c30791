#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/Decimal.h"

namespace QuillmereGames::Fernhollow {

/// The game's one type of amount: signed, unbounded, with exactly four decimals. Sums and differences are exact;
/// products and quotients are truncated toward zero. Any number converts to it, so every operator takes one on
/// either side.
class BigNumber {
public:
    /// The raw value of an amount is the amount times this.
    static constexpr int PRECISION = 10'000;
    static constexpr Engine::Decimal DECIMAL_PRECISION = PRECISION;
    static constexpr double PRECISION_LOG_10 = 4;
    /// ln(10000) / ln(1000) as doubles give it, which is a last place above 4 / 3.
    static constexpr double PRECISION_LOG_1000 = 1.3333333333333335;

    /// Amounts read from text have at most this many whole digits: 1000^681, the first amount past 999.99ZZ, has one
    /// more.
    static constexpr int MAX_DIGITS = 2043;
    /// A sign, `MAX_DIGITS` digits, a point and four decimals. Reading costs the square of the length, so a longer text
    /// is refused before it is read.
    static constexpr std::size_t MAX_TEXT_LENGTH = MAX_DIGITS + 6;

    static const BigNumber ZERO, ONE;

    constexpr BigNumber() = default;
    template <Engine::Integer T>
        requires(sizeof(T) <= sizeof(std::int64_t))
    constexpr BigNumber(T whole) : value(Engine::Int128(whole) * PRECISION) {}
    BigNumber(const Engine::BigInteger& whole) : value(whole * PRECISION) {}

    /// The fifth decimal onwards is cut toward the nearest whole number: 2.12345 gives 2.1234, 2.71828 gives 2.7183.
    BigNumber(const Engine::Decimal& number);
    /// By way of a `Decimal`, and so of 15 significant digits for a double and 7 for a float.
    BigNumber(std::floating_point auto number) : BigNumber(Engine::Decimal(number)) {}

    /// From plain or suffixed text, such as "1.5K".
    explicit BigNumber(std::string_view text);

    /// From plain text. Nothing but blanks is an `ArgumentError`, any other unreadable text a `FormatError`, and so is
    /// one beyond `MAX_TEXT_LENGTH` or `MAX_DIGITS`.
    static BigNumber Parse(std::string_view text);
    /// The amount that `text` was read as, or the `FormatError` of a text whose amount has more than `MAX_DIGITS`.
    static BigNumber WithinDigits(BigNumber amount, std::string_view text);
    /// Plain text with at most two decimals, truncated.
    std::string ToString() const;

    /// The whole part.
    Engine::BigInteger ToBigInteger() const { return value / PRECISION; }
    /// Three decimals, truncated; meant for ratios. From about 7.9e25 up it is an `OverflowError`.
    Engine::Decimal ToDecimal() const;

    bool IsZero() const { return value.IsZero(); }

    /// The whole part, so -1.5 gives -1.
    BigNumber Floor() const { return ToBigInteger(); }
    static BigNumber Floor(const BigNumber& number) { return number.Floor(); }

    /// Multiplies and truncates once per step. A fractional exponent acts as the next whole one, a negative one as 1.
    static BigNumber Pow(const BigNumber& base, BigNumber exponent);

    /// NaN for a negative amount and minus infinity for zero.
    static double Log(const BigNumber& number, double base);
    static double Log10(const BigNumber& number) { return number.value.Log(10) - PRECISION_LOG_10; }
    static double Log1000(const BigNumber& number) { return number.value.Log(1000) - PRECISION_LOG_1000; }

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b) { return {a.value + b.value, Raw()}; }
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b) { return {a.value - b.value, Raw()}; }
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b) {
        return {a.value * b.value / PRECISION, Raw()};
    }
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b) {
        return {a.value * PRECISION / b.value, Raw()};
    }
    BigNumber operator-() const { return {-value, Raw()}; }

    BigNumber& operator+=(const BigNumber& other) { return *this = *this + other; }
    BigNumber& operator-=(const BigNumber& other) { return *this = *this - other; }
    BigNumber& operator*=(const BigNumber& other) { return *this = *this * other; }
    BigNumber& operator/=(const BigNumber& other) { return *this = *this / other; }
    BigNumber& operator++() { return *this += ONE; }
    BigNumber& operator--() { return *this -= ONE; }

    friend std::strong_ordering operator<=>(const BigNumber&, const BigNumber&) = default;

    /// As `==` for a number of any type, and false for anything else.
    template <class T>
    bool Equals([[maybe_unused]] const T& other) const {
        if constexpr (std::convertible_to<T, BigNumber>)
            return *this == other;
        else
            return false;
    }
    std::size_t GetHashCode() const { return value.Hash(); }

private:
    struct Raw {};
    BigNumber(Engine::BigInteger raw, Raw) : value(std::move(raw)) {}

    Engine::BigInteger value;
};

} // namespace QuillmereGames::Fernhollow
