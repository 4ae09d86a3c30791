/*
 * Follows text from markup to styled letters, then to wrapped and scaled lines, and finally to
 * painted vertices. The markup tests need no fixture; the typesetting tests use the engine fixture
 * and compare layouts with each other rather than with fixed font metrics. The last tests go
 * through TextBlock, which puts off its layout until the text is measured or visibly painted.
 */
#include "engine/base/Errors.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextBlock.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

using testing::ElementsAre;

constexpr TextStyle BASE{20, 400};

/// The letters, with "[size weight red]" wherever the style changes, and "?" for what is not ASCII.
std::string Spelt(const StyledText& text) {
    std::string spelt;
    // Starting from the base style means that unstyled text gets no bracket at all.
    TextStyle last = BASE;
    for (const auto& [code, index] : text.letters) {
        const TextStyle& style = text.styles[index];
        // The exchange stores the new style and hands back the former one, so a bracket appears
        // just where two neighbouring letters differ. Red is scaled to 0 to 255, with -1 for a
        // style without a colour.
        if (std::exchange(last, style) != style)
            spelt += fmt::format("[{} {} {}]", style.size, style.weight, style.color ? style.color->r * 255 : -1);
        spelt += code < 128 ? static_cast<char>(code) : '?';
    }
    return spelt;
}

TEST(Markup, ToleratesOpenCrossedAndUnknownTags) {
    // A percentage refers to the base size, not the enclosing one: 50% inside 11px gives 10, half
    // of 20. Closing tags may cross and stray ones vanish, but unknown tags and unusable values
    // stay visible as text. Huge sizes are capped at 512.
    const std::pair<const char*, const char*> cases[] = {
        {"a<b>b</b>c", "a[20 700 -1]b[20 400 -1]c"},
        {"<size=11px>a<size=50%>b</size>c", "[11 400 -1]a[10 400 -1]b[11 400 -1]c"},
        {"<color=white>a<color=#5F7566>b", "[20 400 255]a[20 400 95]b"},
        {"<font-weight=500>a</font-weight>b", "[20 500 -1]a[20 400 -1]b"},
        {"<b><size=12px>a</b>b</size>c", "[12 700 -1]a[12 400 -1]b[20 400 -1]c"},
        {"</b></size>a", "a"},
        {"1 < 2 <int> <<b>a<", "1 < 2 <int> <[20 700 -1]a<"},
        {"<size=nan><size=-3><color=#12><size=>", "<size=nan><size=-3><color=#12><size=>"},
        {"<size=1e30>a", "[512 400 -1]a"}};
    for (const auto& [markup, spelt] : cases)
        EXPECT_EQ(Spelt(StyledText::FromMarkup(markup, BASE)), spelt) << markup;
}

TEST(Markup, ReplacesBytesThatAreNotUtf8) {
    // A cut-off sequence becomes one replacement mark and the letter after it survives. C0 BC is
    // an overlong form of "<" and ED A0 80 encodes a surrogate; both are well formed in shape but
    // forbidden, and are replaced as a whole.
    const std::pair<const char*, std::u32string> cases[] = {{"é—😀", U"é—😀"},
                                                            {"\xE2\x80z", U"\uFFFDz"},
                                                            {"\x80\xFF\xC3", U"\uFFFD\uFFFD\uFFFD"},
                                                            {"\xC0\xBC\xED\xA0\x80", U"\uFFFD\uFFFD"}};
    for (const auto& [bytes, expected] : cases) {
        std::u32string codes;
        for (const auto& letter : StyledText::FromMarkup(bytes, BASE).letters)
            codes += letter.code;
        EXPECT_EQ(codes, expected);
    }
}

class Typesetting : public Testing::EngineTest {
protected:
    static TextLayout LaidOut(std::string_view text, float width = TextLayout::UNLIMITED) {
        TextLayout layout(StyledText::FromMarkup(text, BASE), BASE, 1);
        layout.Wrap(width);
        return layout;
    }

    // Line bounds count letters, while substr counts bytes, so this fits only plain ASCII text
    // without tags.
    static std::vector<std::string> LinesOf(const TextLayout& layout, const std::string& text) {
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Lines())
            lines.push_back(text.substr(line.begin, line.end - line.begin));
        return lines;
    }
};

TEST_F(Typesetting, BreaksAtSpacesAndOnlyThenWithinAWord) {
    // Widths are measured in digits of the loaded font, so the expectations do not depend on its
    // metrics.
    const float fiveDigits = LaidOut("00000").Size().x;
    const auto wrapped = [&](const std::string& text) { return LinesOf(LaidOut(text, fiveDigits), text); };
    // Spaces at a break belong to neither line. A word too long for a line of its own first moves
    // to the next line and is then split, here into five and two digits.
    EXPECT_THAT(wrapped("11 22  333 44444"), ElementsAre("11 22", "333", "44444"));
    EXPECT_THAT(wrapped("1 1111111"), ElementsAre("1", "11111", "11"));
    // A final line break opens one more, empty line.
    EXPECT_THAT(wrapped("\n1\n\n2\n"), ElementsAre("", "1", "", "2", ""));
    // Even at width 0 a line takes one letter, as wrapping could not advance otherwise.
    EXPECT_THAT(LinesOf(LaidOut("12", 0), "12"), ElementsAre("1", "2"));
    EXPECT_EQ(LaidOut("").Size(), Vec2(0));
}

TEST_F(Typesetting, ANoBreakSpaceTakesTheRoomOfASpaceButBreaksNoLine) {
    const float fiveDigits = LaidOut("00000").Size().x;
    const TextLayout kept = LaidOut("11\u00A022 33", fiveDigits);
    ASSERT_EQ(kept.Lines().size(), 2);
    // Five letters, although the no-break space takes two bytes in UTF-8; hence the count instead
    // of LinesOf.
    EXPECT_EQ(kept.Lines()[0].end - kept.Lines()[0].begin, 5);
    EXPECT_EQ(LaidOut("11\u00A022").Size(), LaidOut("11 22").Size());
}

TEST_F(Typesetting, ShrinksRatherThanSplitAWordButNotBelowTheLimit) {
    TextLayout layout = LaidOut("966.05AF");
    // The box has 80% of the natural width, so a scale a little under 0.8 keeps the word on one
    // line.
    const Vec2 box(layout.Size().x * 0.8f, 100);
    layout.Fit(box, true, 0.5f);
    EXPECT_EQ(layout.Lines().size(), 1);
    EXPECT_NEAR(layout.Scale(), 0.78f, 0.03f);

    // Fit starts afresh instead of shrinking further: the scale rises again from about 0.78 to the
    // limit of 0.9, where the text still sticks out of the box.
    layout.Fit(box, false, 0.9f);
    EXPECT_EQ(layout.Scale(), 0.9f);
    EXPECT_FALSE(layout.Fits(box));
}

TEST_F(Typesetting, AppendingGivesTheLinesOfTheWholeText) {
    TextLayout grown = LaidOut("", 90);
    std::string whole;
    // The pieces cut through words ("thr" + "ee", "six" + "teen"), so appending has to wrap the
    // last line again and not merely add to it.
    for (const char* piece : {"\n", "one two", " thr", "ee\n", "\nfour five six", "teen"}) {
        grown.Append(piece);
        whole += piece;
        EXPECT_EQ(LinesOf(grown, whole), LinesOf(LaidOut(whole, 90), whole));
        EXPECT_EQ(grown.Size().y, LaidOut(whole, 90).Size().y);
    }
}

TEST_F(Typesetting, PaintsOnlyTheLinesInView) {
    TextLayout layout = LaidOut("x");
    for (int i = 0; i < 1000; ++i)
        layout.Append("\nx");
    DrawList list;
    list.Reset({100, 240});
    layout.Paint(list, {{0, -12000}, {100, 12000}}, {0, 1}, {});
    // One letter per line and six vertices per letter make this a count of lines: ten out of 1001.
    EXPECT_EQ(list.Vertices().size() / 6, 10);
}

TEST_F(Typesetting, OnlyAChangedTextThatIsSeenIsLaidOut) {
    TextBlock block;
    DrawList list;
    list.Reset({200, 100});
    const Rect inView{{0, 0}, {200, 100}}, outOfView{{0, 500}, {200, 600}};
    // The text changes in each round, yet it is painted either outside the list's area or fully
    // transparent, so no layout is due.
    for (int frame = 0; frame < 3; ++frame) {
        block.SetText(std::to_string(frame));
        block.PaintText(list, outOfView, {});
        block.PaintText(list, inView, {1, 1, 1, 0});
    }
    EXPECT_EQ(block.LayoutCount(), 0);

    for (int frame = 0; frame < 3; ++frame) {
        block.SetText("1.5K");
        block.PaintText(list, inView, {});
    }
    EXPECT_EQ(block.LayoutCount(), 1);
    // Three paintings of four letters with six vertices each. The list is not reset in between, so
    // this also shows that the unseen paintings added nothing.
    EXPECT_EQ(list.Vertices().size(), 3 * 4 * 6);
}

TEST_F(Typesetting, WithoutMarkupTagsShowAndAppendingKeepsTheLayout) {
    // Size and weight match BASE, which lets the height be compared with that of LaidOut below.
    auto block = Read<TextBlock>(Node::Parse("{text: <b>, markup: false, size: 20, weight: 400}", "test.yaml"));
    EXPECT_GT(block.TextSize(300).x, 20);
    block.AppendText("\n<size=90px>");
    // Were the appended tag obeyed, the second line would be higher than a plain one.
    EXPECT_EQ(block.TextSize(300).y, LaidOut("a\nb").Size().y);
    EXPECT_EQ(block.Text(), "<b>\n<size=90px>");
    EXPECT_EQ(block.LayoutCount(), 1);
}

TEST_F(Typesetting, OverflowIsWhatShrinkingCannotMend) {
    auto block = Read<TextBlock>(Node::Parse("{text: 966.05AF, size: 20, minSize: 10}", "test.yaml"));
    const Vec2 natural = block.TextSize();
    // The size may fall from 20 to 10, a scale of 0.5: a box of 0.6 can be met by shrinking, one
    // of 0.4 cannot. Asking must leave the natural size as it was.
    EXPECT_FALSE(block.OverflowsBox(natural * 0.6f));
    EXPECT_TRUE(block.OverflowsBox(natural * 0.4f));
    EXPECT_EQ(block.TextSize(), natural);
}

TEST_F(Typesetting, AMissingFontSaysWhatToInstall) {
    EXPECT_THAT([&] { Font font(data.Path()); }, testing::ThrowsMessage<Error>(testing::HasSubstr("fonts-quicksand")));
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Engine
