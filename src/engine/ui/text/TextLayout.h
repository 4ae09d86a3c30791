#pragma once

#include "engine/ui/text/StyledText.h"

#include <limits>
#include <span>

namespace QuillmereGames::Fernhollow::Engine {

class DrawList;
class Font;

/// A styled text broken into lines. Appending and painting cost the same however long the text already is.
class TextLayout {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    /// Its lengths are for a scale of 1, and its heights count down from the top of the text.
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0, baseline = 0, bottom = 0;
    };

    /// One coat of paint over the letters: their faces, their outline or their shadow.
    struct Coat {
        Color color;
        bool usesMarkupColors = false;
        float outline = 0;
        float drop = 0;
    };

    TextLayout() = default;
    TextLayout(StyledText text, const TextStyle& base, float lineSpacing);

    /// Breaks the lines for this width, with the letters at `scale` times their size. A line breaks at a space (not at
    /// a no-break space), or within a word that is too wide by itself.
    void Wrap(float width, float scale = 1);
    /// Wraps at the largest scale from 1 down to `leastScale` at which the text fits the box.
    void Fit(Vec2 box, bool wraps, float leastScale);
    /// Adds literal text, wrapped as the rest is.
    void Append(std::string_view literal);

    Vec2 Size() const;
    float Scale() const { return scale; }
    std::span<const Line> Lines() const { return lines; }
    bool Fits(Vec2 box) const;

    /// `alignment` runs from (0, 0) for the bottom left of the box to (1, 1) for the top right.
    void Paint(DrawList& list, const Rect& box, Vec2 alignment, const Coat& coat) const;

private:
    void BreakLines(std::size_t begin);
    std::size_t AddLine(std::size_t begin, Font& font);
    void PaintLine(DrawList& list, const Line& line, Vec2 pen, const Coat& coat) const;
    float AdvanceOf(std::size_t letter, Font& font) const;

    StyledText text;
    TextStyle base;
    float lineSpacing = 1;

    float wrapWidth = 0, scale = 0;
    std::vector<Line> lines;
    float widest = 0;
    bool splitsWord = false;
};

} // namespace QuillmereGames::Fernhollow::Engine
