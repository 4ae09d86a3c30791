#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::UI::Animations {

/// Makes its object breathe. Switched off, it goes on until the scale is next near its rest.
class UiSizeAnimation : public Engine::Component {
public:
    static void Describe(Engine::Fields<UiSizeAnimation>& fields);

    /// This is the breathing's switch, not the component's own. Content's `enabled` means this one too.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    /// How far it swings, as a fraction of the scale at rest.
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }
    /// Radians per second.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

private:
    void Start() override { original = Transform().LocalScale(); }
    void Update(float) override;

    bool _enabled = true;
    float _scale = 0.5f;
    float _speed = 1;

    Engine::Vec3 original{1};
    double startTime = 0;
    bool previousEnabled = false;
};

} // namespace QuillmereGames::Fernhollow::UI::Animations
