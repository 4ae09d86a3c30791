/*
 * Joins a text to its rectangle: the rectangle's size decides whether the text overflows, and a
 * changed text queues the layouts on the same object.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace QuillmereGames::Fernhollow::Engine {

COMPONENT(Label);

void Label::Describe(Fields<Label>& fields) {
    fields.Inherit<Graphic>();
    fields.Inherit<TextBlock>();
}

bool Label::Overflows() const {
    return OverflowsBox(Object().Require<RectTransform>().Size());
}

void Label::OnTextChanged() {
    Layout::Invalidate(Object());
}

} // namespace QuillmereGames::Fernhollow::Engine
