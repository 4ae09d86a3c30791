/*
 * Breaks styled letters into lines, shrinks them to fit a box and paints them. Lines store widths
 * and heights for a scale of 1: AddLine() divides the room by the scale, while Size() and Paint()
 * multiply by it. Wrap() or Fit() has to run before there are lines to measure or paint. Vertical
 * positions in a line count downwards from the top of the text, whereas the canvas has y up, so
 * Paint() subtracts them.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/render/DrawList.h"
#include "engine/ui/text/Font.h"

#include <algorithm>
#include <cmath>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

// For a size of 1. They leave equal room above and below the capitals, so that centred text looks centred.
constexpr float ASCENT = 0.95f;
constexpr float DESCENT = 0.25f;

// The part of a line's height that is empty, and so may reach out of a box.
constexpr float SLACK = 0.2f;

constexpr float SHRINK_STEP = 0.95f;
constexpr float TOLERANCE = 0.05f;

bool IsBlank(char32_t code) {
    return code <= ' ';
}

} // namespace

TextLayout::TextLayout(StyledText text, const TextStyle& base, float lineSpacing)
    : text(std::move(text)), base(base), lineSpacing(lineSpacing) {}

void TextLayout::Wrap(float width, float newScale) {
    // Keeping the lines is right because Append() brings them up to date itself when the text
    // grows.
    if (width == wrapWidth && newScale == scale)
        return;
    wrapWidth = width;
    scale = newScale;
    lines.clear();
    widest = 0;
    splitsWord = false;
    BreakLines(0);
}

void TextLayout::Fit(Vec2 box, bool wraps, float leastScale) {
    const float width = wraps ? box.x : UNLIMITED;
    Wrap(width);
    // Shrinks rather than split a word. The scales run 1, 0.95, 0.9025 and so on, and the last one
    // is exactly leastScale, where the loop ends even if the text still does not fit.
    while (scale > leastScale && (splitsWord || !Fits(box)))
        Wrap(width, std::max(scale * SHRINK_STEP, leastScale));
}

void TextLayout::Append(std::string_view literal) {
    text.AppendLiteral(literal, base);
    if (scale == 0)
        return;
    // A word that grows can move to the next line, so the last paragraph is broken again.
    std::size_t begin = 0;
    // Drops lines back to the one that follows a line break, or to the first. `begin` is then
    // where that paragraph starts.
    while (!lines.empty()) {
        begin = lines.back().begin;
        lines.pop_back();
        if (begin > 0 && text.letters[begin - 1].code == '\n')
            break;
    }
    BreakLines(begin);
}

Vec2 TextLayout::Size() const {
    return lines.empty() ? Vec2(0) : Vec2(widest, lines.back().bottom) * scale;
}

bool TextLayout::Fits(Vec2 box) const {
    // At a size of 20, the text may be 4 higher than the box.
    return Size().x <= box.x + TOLERANCE && Size().y - SLACK * base.size * scale <= box.y + TOLERANCE;
}

void TextLayout::BreakLines(std::size_t begin) {
    if (text.letters.empty())
        return;
    Font& font = Font::Current();
    // The end itself counts as a start, so a text that ends in a line break gets an empty last
    // line: "a" and a break return 2, which is still allowed.
    while (begin <= text.letters.size())
        begin = AddLine(begin, font);
}

/// Gives the start of the next line, which after the last line lies beyond the end of the text.
std::size_t TextLayout::AddLine(std::size_t begin, Font& font) {
    // At a scale of 0.5, a width of 100 has room for 200 unscaled units.
    const float room = (wrapWidth + TOLERANCE) / scale;
    Line line{begin, begin}, beforeLastSpace = line;
    std::size_t next = begin, wordStart = begin;
    bool full = false;
    for (float pen = 0; next < text.letters.size() && text.letters[next].code != '\n'; ++next) {
        pen += AdvanceOf(next, font);
        if (IsBlank(text.letters[next].code)) {
            // Blanks move the pen but not the line's end, so trailing ones do not count in its
            // width. What stands before them is remembered as a place to break.
            beforeLastSpace = line;
            wordStart = next + 1;
        } else if (pen > room && line.end > begin) {
            // Reached only when the line already holds a letter, so even a width too narrow for
            // one letter makes progress.
            full = true;
            break;
        } else {
            line.end = next + 1;
            line.width = pen;
        }
    }
    if (!full) {
        // Steps over the line break, or beyond the end of the text, which ends the loop in
        // BreakLines().
        ++next;
    } else if (beforeLastSpace.end > begin) {
        // Goes back to the last blank: if "one two" is full at the final "o", the line keeps "one"
        // and the next starts at letter 4.
        line = beforeLastSpace;
        next = wordStart;
    } else {
        splitsWord = true;
    }

    // An empty line is as high as the base style; others follow their largest letter.
    float size = line.end > begin ? 0 : base.size;
    for (std::size_t i = begin; i < line.end; ++i)
        size = std::max(size, text.styles[text.letters[i].style].size);
    // A spacing of 1.5 at a size of 20 adds 12. The first line gets none, so the text starts at
    // its top.
    const float gap = (lineSpacing - 1) * (ASCENT + DESCENT) * size;
    line.baseline = (lines.empty() ? 0 : lines.back().bottom + gap) + ASCENT * size;
    line.bottom = line.baseline + DESCENT * size;
    widest = std::max(widest, line.width);
    lines.push_back(line);
    return next;
}

float TextLayout::AdvanceOf(std::size_t letter, Font& font) const {
    const auto [code, styleIndex] = text.letters[letter];
    const TextStyle& style = text.styles[styleIndex];
    return font.Advance(IsBlank(code) ? U' ' : code, style.weight) * style.size;
}

void TextLayout::Paint(DrawList& list, const Rect& box, Vec2 alignment, const Coat& coat) const {
    // In a box from 0 to 100, a text 40 high has its top at 40, 70 or 100 for an alignment of 0,
    // 0.5 or 1.
    const float top = Lerp(box.min.y + Size().y, box.max.y, alignment.y) - coat.drop;
    const Rect visible = list.VisibleArea();
    // A binary search finds the first line that is not wholly above the visible area, which needs
    // bottoms that increase from line to line.
    auto line = std::ranges::partition_point(
        lines, [&](const Line& above) { return top - above.bottom * scale - coat.outline > visible.max.y; });
    for (; line != lines.end(); ++line) {
        const float left = Lerp(box.min.x, box.max.x - line->width * scale, alignment.x);
        PaintLine(list, *line, {left, top - line->baseline * scale}, coat);
        if (top - line->bottom * scale + coat.outline < visible.min.y)
            break;
    }
}

void TextLayout::PaintLine(DrawList& list, const Line& line, Vec2 pen, const Coat& coat) const {
    Font& font = Font::Current();
    const float pixelsPerUnit = list.RasterScale();
    for (std::size_t i = line.begin; i < line.end; pen.x += AdvanceOf(i++, font) * scale) {
        const auto [code, styleIndex] = text.letters[i];
        if (IsBlank(code))
            continue;
        const TextStyle& style = text.styles[styleIndex];

        // The raster stands on the pixel corner to the left of the pen, and holds the rest of the way itself.
        const Vec2 origin = list.IsPixelExact() ? list.Snapped(pen - Vec2(0.5f / pixelsPerUnit, 0)) : pen;
        // The rest of the way in quarter pixels: 0.6 of a pixel gives step 2. The clamp below
        // absorbs rounding, since Font::Glyph() needs a step from 0 to 3.
        const int step = static_cast<int>((pen.x - origin.x) * pixelsPerUnit * Font::SUBPIXEL_STEPS);
        const Atlas::Entry& glyph =
            font.Glyph(code, style.weight, style.size * scale * pixelsPerUnit, coat.outline * scale * pixelsPerUnit,
                       std::clamp(step, 0, Font::SUBPIXEL_STEPS - 1));

        const bool ownColor = coat.usesMarkupColors && style.color;
        const Color color = ownColor ? style.color->WithAlpha(style.color->a * coat.color.a) : coat.color;
        // The glyph's offset and size are in pixels, so they are brought back to canvas units.
        const Vec2 corner = origin + glyph.offset / pixelsPerUnit;
        list.AddQuad({corner, corner + glyph.size / pixelsPerUnit}, color, glyph.texture, glyph.uv);
    }
}

} // namespace QuillmereGames::Fernhollow::Engine
