/*
 * Pins down how amounts are read, rounded, calculated and written. Values carry four decimals,
 * plain text shows two, and a suffix stands for a power of 1000. Conversion from decimals and
 * doubles rounds differently from arithmetic, so the two have tests of their own. The closing test
 * reads amounts from YAML, where a bad one must be reported with its place.
 */
#include "engine/scene/Fields.h"
#include "foundations/MathUtils.h"
#include "foundations/SerializedBigNumber.h"
#include "support/Amounts.h"

#include <gmock/gmock.h>

#include <cmath>
#include <locale>

namespace QuillmereGames::Fernhollow {

namespace {

using Engine::Decimal;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;
using Utils::MathUtils;

using TextCases = std::initializer_list<std::pair<const char*, const char*>>;
using AmountCases = std::initializer_list<std::pair<BigNumber, const char*>>;

// Expected values are given as plain text, so the left side may be built in whatever way a test is
// about.
void ExpectAmounts(AmountCases cases) {
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(amount, BigNumber::Parse(text)) << text;
}

TEST(BigNumber, PlainTextTruncatesToTwoDecimals) {
    // Digits are cut, not rounded: 1.999 shows as 1.99. What is cut down to zero loses its minus
    // sign, and trailing zeros of the fraction are dropped.
    for (const auto& [amount, text] : TextCases{{"0", "0"},
                                                {"-0.004", "0"},
                                                {"0.0099", "0"},
                                                {"-0.5", "-0.5"},
                                                {"-1.004", "-1"},
                                                {"1.999", "1.99"},
                                                {"1.0999", "1.09"},
                                                {"12.50", "12.5"},
                                                {"100", "100"},
                                                {"1234567.891", "1234567.89"}})
        EXPECT_EQ(BigNumber::Parse(amount).ToString(), text);
}

TEST(BigNumber, ParsesLeniently) {
    // Reading stops at a second point, so "1.2.3" is 1.2, and digits after the fourth decimal are
    // cut.
    ExpectAmounts({{-0.5, "-0.5"}, {5, " -5"}, {5, "+5"}, {1.2, "1.2.3"}, {1.2345, "1.23456"}, {1.05, "01.050"}});
}

TEST(BigNumber, BlanksAreNotDigitsOfTheFraction) {
    // If the blank took up a decimal place, "1. 5" would come out as 1.05.
    ExpectAmounts({{1.5, "1.5 "}, {1.5, "1. 5"}});
    EXPECT_EQ(BigNumber("1.5 K"), 1500);
}

TEST(BigNumber, RefusesUnreadableText) {
    // "K" belongs here because nothing is left to read once the suffix is taken off.
    for (const char* text : {"", "  ", "K"})
        EXPECT_THAT([&] { return BigNumber(text); },
                    ThrowsMessage<Engine::ArgumentError>(StrEq("Can't parse empty string into a number.")));
    // These have some content but break the format, which is a different error type. The message
    // quotes the whole text, and suffixes are case-sensitive, so "5k" fails.
    for (const std::string text : {".5", "5.", "-", "1e5", "1.-5", "1.+5", "1,5", "5k"})
        EXPECT_THAT([&] { return BigNumber(text); },
                    ThrowsMessage<Engine::FormatError>("Could not parse " + text + " into number."));
}

TEST(BigNumber, ConversionCutsTowardTheNearestWholeNumber) {
    // The fifth decimal is cut in the direction of the nearest whole number. 2.71828 lies nearest
    // 3 and goes up to 2.7183, 2.12345 lies nearest 2 and goes down to 2.1234. So 2.49995 and
    // 2.50005, on either side of the half, move apart.
    for (const auto& [decimal, amount] : TextCases{{"2.71828", "2.7183"},
                                                   {"2.12345", "2.1234"},
                                                   {"0.66661", "0.6667"},
                                                   {"0.33339", "0.3333"},
                                                   {"2.49995", "2.4999"},
                                                   {"2.50005", "2.5001"},
                                                   {"0.99999", "1"},
                                                   {"1.00005", "1"},
                                                   {"-2.71828", "-2.7183"},
                                                   {"2.5", "2.5"},
                                                   {"-0.5", "-0.5"}})
        EXPECT_EQ(Decimal::Parse(decimal), BigNumber::Parse(amount)) << decimal;
    // 9.982f is stored slightly above 9.982 and would go up to 9.9821 if all its binary digits
    // counted, so the surplus digits of a float have to be dropped first.
    ExpectAmounts(
        {{2.0 / 3, "0.6667"}, {std::pow(1.07, 10), "1.9672"}, {12345.678901234567, "12345.679"}, {9.982f, "9.982"}});

    // The way back keeps fewer decimals: 0.9999 returns as 0.999, cut and not rounded to 1.
    EXPECT_EQ(BigNumber(0.9999).ToDecimal().ToString(), "0.999");
    EXPECT_THROW(BigNumber::Pow(10, 26).ToDecimal(), Engine::OverflowError);
    // A double of this size is refused on the way in, although BigNumber itself holds far larger
    // amounts through Pow or a suffix.
    EXPECT_THROW(BigNumber(1e29), Engine::OverflowError);
}

TEST(BigNumber, ArithmeticTruncatesTowardZero) {
    // Here 2 / 3 is 0.6666, whereas the converted double above gives 0.6667. Floor also drops the
    // fraction towards zero, so -1.5 becomes -1. Factorial steps down by one while positive: 2.5 *
    // 1.5 * 0.5 = 1.875. Adding 0.0001 to 1ZZ and taking 1ZZ away again loses nothing.
    ExpectAmounts({{BigNumber(7) / 2, "3.5"},
                   {2 / BigNumber(3), "0.6666"},
                   {BigNumber(-2) / 3, "-0.6666"},
                   {BigNumber(0.0001) * Decimal(5, 1), "0"},
                   {Decimal(15, 1) - BigNumber(2), "-0.5"},
                   {BigNumber(-1.5).Floor(), "-1"},
                   {BigNumber::Pow(0, 0), "1"},
                   {BigNumber::Pow(3, 0.5), "3"},
                   {BigNumber::Pow(3, -2), "3"},
                   {BigNumber::Pow(3, 2.5), "27"},
                   {BigNumber::Pow(1.5, 2), "2.25"},
                   {MathUtils::Factorial(2.5), "1.875"},
                   {BigNumber("1ZZ") + 0.0001 - BigNumber("1ZZ"), "0.0001"}});
    EXPECT_THROW(BigNumber::ONE / 0, Engine::DivideByZeroError);
    EXPECT_TRUE(BigNumber(5).Equals(5));
    // Equality does not parse text, so a string is unequal even if it spells the same number.
    EXPECT_FALSE(BigNumber(5).Equals("5"));
}

TEST(BigNumber, TakesLogarithmsOfAnySize) {
    EXPECT_NEAR(BigNumber::Log(8, 2), 3, 1e-12);
    // 1ZZ is 1000 to the power of 680, hence 3 * 680 = 2040. That is far beyond the range of a
    // double, so the logarithm can't come from simply converting the amount.
    EXPECT_NEAR(BigNumber::Log10(BigNumber("1ZZ")), 2040, 1e-9);
    EXPECT_EQ(BigNumber::Log1000(1), 0);
    EXPECT_EQ(BigNumber::Log10(0), -HUGE_VAL);
    EXPECT_TRUE(std::isnan(BigNumber::Log10(-1)));
}

TEST(BigNumber, ReadsNoLongerTextsThanTheGameWrites) {
    const std::string most(BigNumber::MAX_DIGITS, '9');
    // The sign and four decimals do not count towards the limit. 999.99ZZ is 99999 followed by
    // 2038 zeros, 2043 digits in all, and has to be just allowed as the largest text with a
    // suffix. The temporary strings behind c_str() live until the call ends.
    ExpectAmounts({{BigNumber("-" + most + ".9999"), ("-" + most + ".9999").c_str()},
                   {BigNumber("999.99ZZ"), ("99999" + std::string(BigNumber::MAX_DIGITS - 5, '0')).c_str()}});
    // Each goes past the limit: a fifth decimal, one digit more, and 1000ZZ with 2044 digits. The
    // last is long enough to make a slow refusal noticeable.
    for (const std::string& text :
         {"-" + most + ".99999", "1" + most, std::string("1000ZZ"), std::string(100'000, '1')})
        EXPECT_THAT([&] { return BigNumber(text); },
                    ThrowsMessage<Engine::FormatError>(HasSubstr("into number: an amount has at most")))
            << text.size();
}

TEST(SuffixedText, SwitchesUnitJustBelowEachThousand) {
    const auto power = [](int exponent) { return BigNumber::Pow(1000, exponent); };
    // The next unit takes over above 966.05 and not at 1000: 966.0509 is divided to 0.966 and cut
    // to 0.96K. After T, which is 1000 to the 4th, come AA for the 5th to ZZ for the 680th power.
    // Nothing follows ZZ, so there the number itself grows to 1000.
    for (const auto& [amount, text] : AmountCases{{0, "0"},
                                                  {0.0001, "0"},
                                                  {-5, "-5"},
                                                  {966.05, "966.05"},
                                                  {966.0509, "0.96K"},
                                                  {999.99, "0.99K"},
                                                  {1000, "1K"},
                                                  {1234, "1.23K"},
                                                  {966050, "966.05K"},
                                                  {966051, "0.96M"},
                                                  {999999, "0.99M"},
                                                  {-1234567, "-1.23M"},
                                                  {-967, "-0.96K"},
                                                  {1e12, "1T"},
                                                  {2.5e15, "2.5AA"},
                                                  {9.999e17, "0.99AB"},
                                                  {power(30), "1AZ"},
                                                  {power(31), "1BA"},
                                                  {power(680), "1ZZ"},
                                                  {999 * power(679), "0.99ZZ"},
                                                  {power(681), "1000ZZ"}})
        EXPECT_EQ(MathUtils::PrefixBigNumber(amount), text);
}

TEST(SuffixedText, ReadsTheLongestSuffix) {
    // AK is the 15th power of 1000 and must not be taken for K. In "1.23456K" the number is cut to
    // 1.2345 before it is multiplied, which gives 1234.5. A serialized amount takes on the
    // precision of its suffixed text: 1234567 becomes 1.23M.
    ExpectAmounts({{BigNumber("-2M"), "-2000000"},
                   {BigNumber("250"), "250"},
                   {BigNumber("1.23456K"), "1234.5"},
                   {BigNumber("5AK") / BigNumber::Pow(1000, 15), "5"},
                   {SerializedBigNumber(BigNumber(1234567)), "1230000"}});
}

TEST(SuffixedText, IgnoresTheLocale) {
    struct Continental : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The global locale is shared by the whole process, so the former one is put back at the end.
    // The checks are EXPECT and not ASSERT, because a failed ASSERT would return before that. The
    // locale takes ownership of the facet.
    const std::locale former = std::locale::global(std::locale(std::locale::classic(), new Continental));
    EXPECT_EQ(BigNumber(1234567.5).ToString(), "1234567.5");
    EXPECT_EQ(BigNumber("1.5AK").ToString(), "15" + std::string(44, '0'));
    EXPECT_EQ(MathUtils::PrefixBigNumber(1234), "1.23K");
    std::locale::global(former);
}

struct Prize {
    // The YAML keys are the member names without their leading underscore.
    static void Describe(Engine::Fields<Prize>& fields) { FIELDS(_cash, _factor, _duration); }

    SerializedBigNumber _cash;
    Decimal _factor;
    Engine::TimeSpan _duration;
};

TEST(AuthoredValues, AreReadExactlyAndCheckedOnLoad) {
    const auto read = [](const char* yaml) { return Engine::Read<Prize>(Engine::Node::Parse(yaml, "prize.yaml")); };
    const Prize prize = read("{cash: 1.5K, factor: 1.30, duration: 01:30:00}");
    EXPECT_EQ(prize._cash.Value(), 1500);
    // A decimal keeps its scale, so the authored trailing zero survives.
    EXPECT_EQ(prize._factor.ToString(), "1.30");
    EXPECT_EQ(prize._duration.TotalMinutes(), 90);
    // The bad amount is on the second line, and the error has to point there and not at the start
    // of the object.
    EXPECT_THAT([&] { read("factor: 2\ncash: 5k"); }, ThrowsMessage<Engine::ContentError>(HasSubstr("prize.yaml:2")));
}

} // namespace

} // namespace QuillmereGames::Fernhollow
