#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace QuillmereGames::Fernhollow::Engine {

using Int128 = __int128;

template <class T>
concept Integer = (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) || std::same_as<T, Int128>;

/// A signed whole number of any size. Division truncates toward zero, and by zero is a `DivideByZeroError`.
///
/// Nearly every number in a game fits in 128 bits; those are held in place and computed inline. Only a larger one
/// goes to the heap, where its copies share it.
class BigInteger {
public:
    constexpr BigInteger() = default;
    constexpr BigInteger(Integer auto value) : narrow(value) {}

    /// Decimal digits with an optional sign, and optional blanks around them.
    static BigInteger Parse(std::string_view text);
    std::string ToString() const;

    static BigInteger Pow(BigInteger base, unsigned exponent);

    /// NaN for a negative number and minus infinity for zero.
    double Log(double base) const;

    bool IsZero() const { return !wide && narrow == 0; }
    BigInteger Abs() const { return *this < 0 ? -*this : *this; }
    std::size_t Hash() const;

    /// What does not fit is an `OverflowError`.
    Int128 ToInt128() const;
    std::int64_t ToInt64() const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) {
        Int128 sum;
        return BothNarrow(a, b) && !__builtin_add_overflow(a.narrow, b.narrow, &sum) ? sum : WideSum(a, b);
    }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) {
        Int128 rest;
        return BothNarrow(a, b) && !__builtin_sub_overflow(a.narrow, b.narrow, &rest) ? rest : WideDifference(a, b);
    }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) {
        Int128 product;
        return BothNarrow(a, b) && !__builtin_mul_overflow(a.narrow, b.narrow, &product) ? product : WideProduct(a, b);
    }
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b) {
        return BothNarrow(a, b) && b.narrow > 0 ? a.narrow / b.narrow : WideQuotient(a, b);
    }
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b) { return a - a / b * b; }
    BigInteger operator-() const { return 0 - *this; }

    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return BothNarrow(a, b) ? a.narrow <=> b.narrow : WideCompare(a, b) <=> 0;
    }
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return std::is_eq(a <=> b); }

private:
    struct Wide;

    static bool BothNarrow(const BigInteger& a, const BigInteger& b) { return !a.wide && !b.wide; }
    static BigInteger WideSum(const BigInteger& a, const BigInteger& b);
    static BigInteger WideDifference(const BigInteger& a, const BigInteger& b);
    static BigInteger WideProduct(const BigInteger& a, const BigInteger& b);
    static BigInteger WideQuotient(const BigInteger& a, const BigInteger& b);
    static int WideCompare(const BigInteger& a, const BigInteger& b);

    Int128 narrow = 0;
    /// Set exactly when the number does not fit in `narrow`.
    std::shared_ptr<const Wide> wide;
};

} // namespace QuillmereGames::Fernhollow::Engine
