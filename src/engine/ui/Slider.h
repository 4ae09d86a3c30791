#pragma once

#include "engine/ui/Control.h"

namespace QuillmereGames::Fernhollow::Engine {

class RectTransform;

/// A value from 0 to 1, shown by a fill that grows from the left and a handle that stands at it. It is a progress
/// bar unless it is made interactable.
class Slider : public Control {
public:
    Slider() : Control(false) {}

    static void Describe(Fields<Slider>& fields);

    float Value() const { return _value; }
    void SetValue(float value);

    Event<float> OnValueChanged;

private:
    void Awake() override { ShowValue(); }
    bool Drags() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point, Vec2) override { OnPress(point); }
    void ShowValue() const;

    Ref<RectTransform> _fill, _handle;
    float _value = 0;
};

} // namespace QuillmereGames::Fernhollow::Engine
