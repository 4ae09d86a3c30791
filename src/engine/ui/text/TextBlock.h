#pragma once

#include "engine/ui/text/TextLayout.h"

#include <string>

namespace QuillmereGames::Fernhollow::Engine {

template <class T>
class Fields;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Bottom, Middle, Top };

/// A text with its authored typography: all of a label but its place on the canvas. It is laid out only when it is
/// painted or measured after a change, so screens may set their texts in every frame.
class TextBlock {
public:
    virtual ~TextBlock() = default;

    static void Describe(Fields<TextBlock>& fields);

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// Without markup, this costs the same however long the text has grown.
    void AppendText(std::string_view more);

    /// The size that the text takes, unshrunk, with this much room to wrap in.
    Vec2 TextSize(float width = TextLayout::UNLIMITED) const;
    /// Whether the text reaches out of a box of this size, even after shrinking.
    bool OverflowsBox(Vec2 box) const;
    void PaintText(DrawList& list, const Rect& box, Color color) const;

    /// How often the text has been set in type from its start.
    int LayoutCount() const { return layoutCount; }

protected:
    virtual void OnTextChanged() {}

private:
    struct Measure {
        float width;
        Vec2 size;
    };

    TextLayout& Layout() const;
    const TextLayout& FittedTo(Vec2 box) const;

    std::string _text;
    float _size = 18;
    float _minSize = 0;
    int _weight = 500;
    TextAlign _align = TextAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    bool _wrap = true;
    bool _markup = true;
    float _lineSpacing = 1;
    float _outline = 0;
    Color _outlineColor{0, 0, 0, 1};
    float _shadow = 0;
    Color _shadowColor{0, 0, 0, 0.4f};

    mutable std::optional<TextLayout> layout;
    mutable std::optional<Vec2> fittedBox;
    mutable std::optional<Measure> measure;
    mutable int layoutCount = 0;
};

} // namespace QuillmereGames::Fernhollow::Engine
