/*
 * Keeps a value, maps a press or drag along the track to it and shows it through the anchors of
 * the fill and the handle. Listeners hear only of real changes, after the new value is shown.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {

COMPONENT(Slider);

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Control>();
    FIELDS(_fill, _handle, _value, OnValueChanged);
}

void Slider::SetValue(float value) {
    // A NaN fails the comparison and becomes 0 too.
    value = value > 0 ? Clamp01(value) : 0;
    if (std::exchange(_value, value) == value)
        return;
    ShowValue();
    OnValueChanged.Invoke(value);
}

void Slider::OnPress(Vec2 point) {
    const Rect track = Object().Require<RectTransform>().WorldRect();
    SetValue((point.x - track.min.x) / track.Width());
}

void Slider::ShowValue() const {
    if (_fill) {
        // A fill starts as wide as it is high, so that its round ends keep their shape.
        const float least = _fill->Size().y * (1 - _value);
        _fill->SetAnchors({0, _fill->AnchorMin().y}, {_value, _fill->AnchorMax().y});
        // With a height of 20 and a value of 0.25, the fill reaches 15 beyond its right anchor; at
        // 1 it ends exactly there.
        _fill->SetOffsets({0, _fill->OffsetMin().y}, {least, _fill->OffsetMax().y});
        _fill->Object().SetActive(_value > 0);
    }
    if (_handle)
        _handle->SetAnchors({_value, _handle->AnchorMin().y}, {_value, _handle->AnchorMax().y});
}

} // namespace QuillmereGames::Fernhollow::Engine
