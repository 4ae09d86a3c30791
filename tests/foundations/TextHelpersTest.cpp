/*
 * Covers small independent helpers: durations, indices, colours, string edits, JSON converters and
 * encryption. Most checks compare one call with a literal result. The StringEncryption tests first
 * provide a content service, since the key and vector come from its settings; Encryptions takes
 * its key as an argument.
 */
#include "engine/base/Errors.h"
#include "engine/base/Services.h"
#include "engine/scene/Content.h"
#include "foundations/BigNumberConverter.h"
#include "foundations/ColorUtils.h"
#include "foundations/Encryptions.h"
#include "foundations/MathUtils.h"
#include "foundations/ReadOnlyListUtils.h"
#include "foundations/SecondsEpochConverter.h"
#include "foundations/StringEncryption.h"
#include "foundations/StringExtensions.h"
#include "foundations/StringUtils.h"
#include "foundations/TimeExtensions.h"
#include "support/Amounts.h"
#include "support/Folders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Utils {

using Engine::DateTime;
using Engine::TimeSpan;
using Events::StringEncryption;

TEST(DurationText, ShowsTheFirstUnitsThatAreNotZero) {
    const auto span = TimeSpan::Parse;
    // At most three units are shown, counted after zero units are skipped: two hours and five
    // seconds give "2h 5s". Fractions of a second are cut, and a negative span gives an empty
    // text. FormatTime takes the limit as its last argument, and even 0 leaves one unit.
    const std::pair<std::string, const char*> cases[] = {
        {TimeExtensions::FormatSpan(span("1.02:03:04")), "1d 2h 3m"},
        {TimeExtensions::FormatSpan(span("9.05:00:00")), "1w 2d 5h"},
        {TimeExtensions::FormatSpan(span("02:00:05")), "2h 5s"},
        {TimeExtensions::FormatSpan(span("00:00:01.9")), "1s"},
        {TimeExtensions::FormatSpan(span("-00:05:00")), ""},
        {TimeExtensions::FormatSpanFull(span("1.01:00:00")), "1 days 1 hours"},
        {TimeExtensions::FormatSpanMid(span("01:30:15")), "1 hours 30 min 15 sec"},
        {TimeExtensions::FormatSpanMid(span("10.03:20:00")), "1 weeks 3 days 3 hours"},
        {MathUtils::FormatTime(span("7.00:05:09"), false, 2), "1w 5m"},
        {MathUtils::FormatTime(span("03:20:00"), false, 0), "3h"}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(SmallHelpers, KeepTheirEdgeCases) {
    // Loop jumps to the opposite end and does not carry the excess over: 9 in 0 to 4 gives 0,
    // where a remainder would give 4.
    EXPECT_EQ(MathUtils::Loop(9, 0, 4), 0);
    EXPECT_EQ(MathUtils::Loop(-1, 0, 4), 4);
    EXPECT_FALSE(MathUtils::IndexInRange(std::vector<int>(), 0));
    // The fraction is not reduced: -1.50 stays -150 / 100.
    EXPECT_EQ(MathUtils::Fraction(Engine::Decimal(-150, 2)),
              (std::pair<Engine::BigInteger, Engine::BigInteger>(-150, 100)));
    EXPECT_EQ(MathUtils::MinTime(DateTime(1970, 1, 1), DateTime::UNIX_EPOCH).Kind(), Engine::DateTimeKind::Utc);
    // Channels are clamped first, then scaled and rounded: 0.5 * 255 = 127.5 becomes 128, or 80 in
    // hexadecimal.
    EXPECT_EQ(ColorUtils::ToHex({1.2f, 0.5f, -1}), "FF8000");

    const std::vector twins = {7, 7};
    // The search compares addresses, not values. Both elements are 7, yet the second is found at
    // 1, and a separate 7 is not found at all. Null pointers in a list are passed over.
    EXPECT_EQ(ReadOnlyListUtils::IndexOfRef(twins, twins[1]), 1);
    EXPECT_EQ(ReadOnlyListUtils::IndexOfRef(std::vector<const int*>{nullptr, &twins[0]}, twins[0]), 1);
    EXPECT_EQ(ReadOnlyListUtils::IndexOfRef(twins, 7), -1);
}

TEST(TextHelpers, HandleReservedAndAccentedCharacters) {
    // Escapes work on UTF-8 bytes with lower-case digits, so é becomes two of them, while
    // parentheses stay.
    EXPECT_EQ(StringUtils::EscapeMailString("a b+é&cc=@\n(ok)"), "a%20b%2b%c3%a9%26cc%3d%40%0a(ok)");
    EXPECT_EQ(StringUtils::ReplaceLastOccurrence("a, b, c", ",", " and"), "a, b and c");
    EXPECT_EQ(StringExtensions::ReplaceLast("été ÉTÉ", "été", "x", StringComparison::Ordinal), "x ÉTÉ");
    // Ignoring case has to cover accented letters too; then the last match is the upper-case word.
    EXPECT_EQ(StringExtensions::ReplaceLast("été ÉTÉ", "été", "x", StringComparison::OrdinalIgnoreCase), "été x");
    EXPECT_EQ(StringExtensions::UppercaseFirst("élan vital"), "Élan vital");
    EXPECT_EQ(StringExtensions::UppercaseFirst(""), "");
    EXPECT_EQ(StringExtensions::ToFormattedString(std::map<int, char>{{1, 'a'}, {2, 'b'}}, "{1}={0};"), "a=1;b=2;");
}

TEST(LenientConverters, TakeNumbersTextsAndNull) {
    // Written as text with two decimals, so the rest of the fraction is lost on a round trip.
    EXPECT_EQ(BigNumberConverter::Write(12.3456).dump(), R"("12.34")");
    EXPECT_EQ(BigNumberConverter::Read("1.5K"), 1500);
    EXPECT_EQ(BigNumberConverter::Read(2.25), 2.25);
    EXPECT_EQ(BigNumberConverter::Read(nullptr), 0);

    EXPECT_EQ(SecondsEpochConverter::Write(DateTime::Parse("1970-01-02T00:00:00.5Z")).dump(), "86400.5");
    // Seconds are rounded to milliseconds: .2496 becomes .250 and is shown as .25.
    EXPECT_EQ(SecondsEpochConverter::Read(1772452800.2496)->ToString(), "2026-03-02T12:00:00.25Z");
    EXPECT_EQ(SecondsEpochConverter::Read("-1")->ToString(), "1969-12-31T23:59:59Z");
    // A null is no date at all here, whereas for an amount it means 0.
    EXPECT_FALSE(SecondsEpochConverter::Read(nullptr));
}

// The encrypted texts below come from the openssl command.

TEST(StringEncryption, IsDesOverUtf16UnderTheConfiguredKey) {
    // Declared before the services, so the folder is removed only after the content that reads
    // from it is gone.
    Testing::TemporaryFolder content;
    content.Write("backend/settings.yaml", "{textCipherKey: 0123456789abcdef, textCipherVector: fedcba9876543210}");
    Engine::Services game;
    game.Provide<Engine::Content>(content.Path());

    // The text has eight UTF-16 units, as the leaf takes two. These 16 bytes and a full block of
    // padding make 24, which Base64 writes as 32 characters.
    const std::string encrypted = "q+ljDinWymQ51+JGrzjffpYfcUduZYlh";
    EXPECT_EQ(StringEncryption::Crypt("Fern é🌿"), encrypted);
    EXPECT_EQ(StringEncryption::Decrypt(encrypted), "Fern é🌿");
    EXPECT_EQ(StringEncryption::Decrypt(StringEncryption::Crypt("")), "");
    // The texts fail at different stages: the first is not Base64, "AAAA" holds three bytes and so
    // no whole block, and the last is one whole block whose padding is wrong once decrypted.
    for (const char* damaged : {"not Base64!", "====", "AAAA", "AAAAAAAAAAA="})
        EXPECT_THROW(StringEncryption::Decrypt(damaged), Engine::FormatError) << damaged;
}

TEST(StringEncryption, WorksWithTheShippedSettings) {
    Engine::Services game;
    game.Provide<Engine::Content>(Testing::SourceFolder() / "content");
    // Checks just the round trip, so the settings may change without touching this test.
    EXPECT_EQ(StringEncryption::Decrypt(StringEncryption::Crypt("Fern")), "Fern");
}

TEST(StringEncryption, OnlyObjectsAndArraysCountAsJson) {
    EXPECT_TRUE(StringEncryption::IsValidJson(R"( {"a": [1]} )"));
    // "5" is valid JSON, but a bare value does not count; the other texts do not parse.
    for (const char* text : {"", "5", "{]", "{a}"})
        EXPECT_FALSE(StringEncryption::IsValidJson(text)) << text;
}

TEST(Encryptions, DecryptsAesFromHexadecimal) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    const std::string encrypted = "3771199b5450a23113d70720a968da0e";
    EXPECT_EQ(Encryptions::DecryptToString(encrypted, key), "Coral Cove");
    // A key of the wrong length is an argument error, while the failures after it count as bad
    // format. The added "0" leaves an odd number of hexadecimal digits.
    EXPECT_THROW(Encryptions::DecryptToString(encrypted, "short"), Engine::ArgumentError);
    EXPECT_THROW(Encryptions::DecryptToString(encrypted, std::string(32, 'x')), Engine::FormatError);
    EXPECT_THROW(Encryptions::DecryptToString(encrypted + "0", key), Engine::FormatError);
    // C3 opens a two-byte sequence that "b" does not continue, so it alone is replaced and "b" is
    // kept.
    EXPECT_EQ(Encryptions::GetString(Bytes{'a', 0xC3, 'b'}), "a\uFFFDb");
}

} // namespace QuillmereGames::Fernhollow::Utils
