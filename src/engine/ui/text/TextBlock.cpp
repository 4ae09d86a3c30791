/*
 * Holds a text with its typography and does the layout work on demand. Changing the text only
 * drops or extends what is cached; measuring and painting rebuild what they need. One TextLayout
 * serves both uses, and fittedBox tells which box its lines are broken for. Measuring breaks them
 * anew, so it clears fittedBox and the next paint fits them again.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {

void TextBlock::Describe(Fields<TextBlock>& fields) {
    FIELDS(_text, _size, _minSize, _weight, _align, _verticalAlign, _wrap, _markup, _lineSpacing, _outline,
           _outlineColor, _shadow, _shadowColor);
}

void TextBlock::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    layout.reset();
    fittedBox.reset();
    measure.reset();
    OnTextChanged();
}

void TextBlock::AppendText(std::string_view more) {
    // New text can complete a tag begun in the old text, so marked-up text is parsed from its
    // start again.
    if (_markup)
        layout.reset();
    else if (layout)
        layout->Append(more);
    _text += more;
    fittedBox.reset();
    measure.reset();
    OnTextChanged();
}

Vec2 TextBlock::TextSize(float width) const {
    if (!_wrap)
        width = TextLayout::UNLIMITED;
    if (!measure || measure->width != width) {
        Layout().Wrap(width);
        // The size is copied, so it stays valid when painting later shrinks the shared layout.
        measure = Measure{width, layout->Size()};
        fittedBox.reset();
    }
    return measure->size;
}

bool TextBlock::OverflowsBox(Vec2 box) const {
    return !FittedTo(box).Fits(box);
}

void TextBlock::PaintText(DrawList& list, const Rect& box, Color color) const {
    if (_text.empty() || color.a <= 0 || !list.CanShow({box.min - _size, box.max + _size}))
        return;
    const TextLayout& fitted = FittedTo(box.Size());
    // Relies on the order of the enum values: left and bottom give 0, the middle 0.5, right and
    // top 1.
    const Vec2 alignment = Vec2(static_cast<int>(_align), static_cast<int>(_verticalAlign)) / 2.0f;
    const auto faded = [&](Color coat) { return coat.WithAlpha(coat.a * color.a); };
    // Painted from back to front: shadow, outline, letters.
    if (_shadow > 0)
        fitted.Paint(list, box, alignment, {.color = faded(_shadowColor), .outline = _outline, .drop = _shadow});
    if (_outline > 0)
        fitted.Paint(list, box, alignment, {.color = faded(_outlineColor), .outline = _outline});
    fitted.Paint(list, box, alignment, {.color = color, .usesMarkupColors = true});
}

TextLayout& TextBlock::Layout() const {
    if (!layout) {
        const TextStyle base{_size, _weight};
        StyledText styled;
        if (_markup)
            styled = StyledText::FromMarkup(_text, base);
        else
            styled.AppendLiteral(_text, base);
        layout.emplace(std::move(styled), base, _lineSpacing);
        ++layoutCount;
    }
    return *layout;
}

const TextLayout& TextBlock::FittedTo(Vec2 box) const {
    if (fittedBox != box) {
        // The least size becomes a scale: 12 for a text of 24 allows 0.5. Without a least size the
        // scale stays 1.
        Layout().Fit(box, _wrap, _minSize > 0 ? std::min(_minSize / _size, 1.0f) : 1);
        fittedBox = box;
    }
    return *layout;
}

} // namespace QuillmereGames::Fernhollow::Engine
