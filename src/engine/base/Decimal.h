#pragma once

#include "engine/base/BigInteger.h"

namespace QuillmereGames::Fernhollow::Engine {

enum class Rounding { HalfToEven, HalfAwayFromZero, TowardZero };

/// An exact decimal number: a signed coefficient below 2^96, with 0 to 28 of its digits after the point. It keeps
/// that scale, so 1.0 + 0.30 is written 1.30, though it equals 1.3. A result with too many digits is rounded half to
/// even; one that is too large is an `OverflowError`.
class Decimal {
public:
    static constexpr int MAX_SCALE = 28;

    constexpr Decimal() = default;
    constexpr Decimal(std::integral auto whole) : coefficient(whole) {}

    /// `Decimal(130, 2)` is 1.30.
    constexpr Decimal(Int128 coefficient, int scale) : coefficient(coefficient), scale(scale) {
        if (coefficient <= -LIMIT || coefficient >= LIMIT || scale < 0 || scale > MAX_SCALE)
            ThrowOverflow();
    }

    /// These keep 15 and 7 significant digits, without trailing zeros.
    explicit Decimal(double value);
    explicit Decimal(float value);

    /// Reads what `ToString` writes, and any JSON number of at most 64 characters.
    static Decimal Parse(std::string_view text);

    /// Every digit of the scale, with no exponent.
    std::string ToString() const;
    /// Exactly this many decimals, halves away from zero.
    std::string ToFixed(int decimals) const;

    constexpr Int128 Coefficient() const { return coefficient; }
    constexpr int Scale() const { return scale; }

    /// At most this many decimals.
    Decimal Round(int decimals = 0, Rounding rounding = Rounding::HalfToEven) const;
    Decimal WithoutTrailingZeros(int leastScale = 0) const;

    /// The whole part.
    BigInteger ToBigInteger() const { return Round(0, Rounding::TowardZero).coefficient; }
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }

    friend Decimal operator+(const Decimal& a, const Decimal& b) { return Sum(a, b); }
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b) { return Product(a, b); }
    friend Decimal operator/(const Decimal& a, const Decimal& b) { return Quotient(a, b); }
    constexpr Decimal operator-() const { return {-coefficient, scale}; }

    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b); }
    friend bool operator==(const Decimal& a, const Decimal& b) { return std::is_eq(a <=> b); }

private:
    static constexpr Int128 LIMIT = Int128(1) << 96;

    static Decimal Sum(const Decimal& a, const Decimal& b);
    static Decimal Product(const Decimal& a, const Decimal& b);
    static Decimal Quotient(const Decimal& a, const Decimal& b);
    static std::strong_ordering Compare(const Decimal& a, const Decimal& b);

    /// The nearest value to `numerator / denominator / 10^scale` that has no more than `scale` decimals.
    static Decimal Nearest(const BigInteger& numerator, const BigInteger& denominator, int scale);
    static Decimal FromSignificantDigits(double value, int digits);
    [[noreturn]] static void ThrowOverflow();

    Int128 coefficient = 0;
    int scale = 0;
};

} // namespace QuillmereGames::Fernhollow::Engine
