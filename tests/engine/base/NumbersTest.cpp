/*
 * Checks the two exact number types at the limits of what they hold. Results are mostly compared
 * as text, since equal decimals may differ in their trailing zeros. Each type also has cases that
 * must throw instead of giving a wrong number.
 */
#include "engine/base/Decimal.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace QuillmereGames::Fernhollow::Engine {

TEST(BigInteger, CrossesThe128BitBoundaryInBothDirections) {
    // The largest signed 128-bit number, 2^127 - 1. The least is one further from zero, so its
    // negation and its division by -1 do not fit in 128 bits.
    const BigInteger most = BigInteger::Parse("170141183460469231731687303715884105727");
    const BigInteger least = -most - 1;
    const std::pair<BigInteger, const char*> cases[] = {
        {most + 1, "170141183460469231731687303715884105728"},
        {least - 1, "-170141183460469231731687303715884105729"},
        {-least, "170141183460469231731687303715884105728"},
        {least / -1, "170141183460469231731687303715884105728"},
        {most * -10, "-1701411834604692317316873037158841057270"},
        {(most * most + 7) % most, "7"},
        {(least * 3 - 1) / 3, "-170141183460469231731687303715884105728"},
        {BigInteger(7) / -2, "-3"},
        {BigInteger(-7) % 2, "-1"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(number.ToString(), text);
        EXPECT_EQ(number, BigInteger::Parse(text)) << text;
        // Equal numbers must hash alike, whether they were calculated through larger ones or
        // parsed directly.
        EXPECT_EQ(number.Hash(), BigInteger::Parse(text).Hash()) << text;
    }
    EXPECT_TRUE((most * 2 - most * 2).IsZero());
    EXPECT_LT(least - 1, least);
    EXPECT_GT(most + 1, most);
    EXPECT_THROW(most * 2 / 0, DivideByZeroError);
    EXPECT_THROW(most.ToInt64(), OverflowError);
}

TEST(Decimal, KeepsItsScaleAndRoundsHalfToEven) {
    const auto d = Decimal::Parse;
    // Sums keep the larger scale and products add the scales: 1.5 times -0.20 has three places,
    // -0.300. With 29 digits in use there is no room for a fraction, so adding 0.5 to a number
    // ending in 334 is a tie that goes to the even 334.
    const std::pair<Decimal, const char*> cases[] = {
        {d("1.0") + d("0.03") * 10, "1.30"},
        {d("1.5") * d("-0.20"), "-0.300"},
        {d("1.30") - d("1.3"), "0.00"},
        {d("1.00") / 2, "0.50"},
        {d("100") / d("0.5"), "200"},
        {Decimal(2) / -3, "-0.6666666666666666666666666667"},
        {Decimal(100) / 3, "33.333333333333333333333333333"},
        {d("79228162514264337593543950334") + d("0.5"), "79228162514264337593543950334"},
        {d("0.0000000000000000000000000003") * d("0.5"), "0.0000000000000000000000000002"},
        {d("2.5").Round(), "2"},
        {d("-3.5").Round(), "-4"},
        {d("1.5E+3"), "1500"},
        {d(" 25e-3 "), "0.025"},
        {Decimal(1.0 / 3), "0.333333333333333"},
        {Decimal(3026.351f), "3026.351"},
        {Decimal(1e20), "100000000000000000000"},
        {Decimal(1e-300), "0"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(number.ToString(), text);

    // Trailing zeros show in the text but do not count in comparisons.
    EXPECT_EQ(d("1.30"), d("1.3"));
    EXPECT_LT(d("-1.31"), d("-1.3"));
    // ToFixed takes this half up, where rounding to even would give 1.12.
    EXPECT_EQ(d("1.125").ToFixed(2), "1.13");
    EXPECT_EQ(d("1.0").ToFixed(2), "1.00");
    EXPECT_EQ(d("0.15").ToDouble(), 0.15);
}

TEST(Decimal, RefusesWhatItCannotHold) {
    // This is 2^96 - 1, the largest Decimal; the double 0x1p96 below is the first whole number
    // past it.
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950335") + 1, OverflowError);
    EXPECT_THROW(Decimal(1) / 0, DivideByZeroError);
    for (const double value : {0x1p96, -HUGE_VAL, std::nan("")})
        EXPECT_THROW(Decimal{value}, OverflowError) << value;
    for (const char* text : {"", ".", "1,5", "1.2.3", "1e", "+-1", "1e999999999"})
        EXPECT_THROW(Decimal::Parse(text), FormatError) << text;

    // Exactly 64 characters, the most that Parse takes. The last digit is too small to hold and is
    // rounded away, which leaves 1.
    const std::string longest = "1." + std::string(61, '0') + "1";
    EXPECT_EQ(Decimal::Parse(longest), 1);
    EXPECT_THROW(Decimal::Parse(longest + "1"), FormatError);
}

} // namespace QuillmereGames::Fernhollow::Engine
