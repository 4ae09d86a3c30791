#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextBlock.h"

namespace QuillmereGames::Fernhollow::Engine {

/// A text on the canvas. Taps pass through it.
class Label : public Graphic, public TextBlock {
public:
    Label() : Graphic(false) {}

    static void Describe(Fields<Label>& fields);

    /// Whether the text reaches out of its rectangle, even after shrinking.
    bool Overflows() const;

    void Paint(DrawList& list, const Rect& box) const override { PaintText(list, box, GetColor()); }

private:
    void OnTextChanged() override;
};

} // namespace QuillmereGames::Fernhollow::Engine
