#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

/// Something that the pointer can work. Its whole rectangle takes taps; a press on anything under its object reaches
/// it unless a nearer control takes that.
class Control : public Component {
public:
    static void Describe(Fields<Control>& fields);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// Interactable, active, and under no group that forbids it.
    bool IsUsable() const;

    /// How large it is painted, with all that it holds. Its transform is left to whoever animates it.
    virtual float PaintedScale() const { return 1; }

protected:
    explicit Control(bool interactable = true) : _interactable(interactable) {}

    virtual void OnInteractableChanged() {}

    // Points are in pixels. Every press ends in a release, and then in a click if it stayed on the control.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnRelease() {}
    virtual void OnTap() {}

    /// A control that drags takes over a press on anything under it once the pointer has moved far enough.
    virtual bool Drags() const { return false; }
    /// While it moves by itself, a press on anything under it only catches it.
    virtual bool IsGliding() const { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*moved*/) {}
    virtual void OnWheel(float /*notches*/) {}

private:
    friend class Input;

    bool _interactable;
};

} // namespace QuillmereGames::Fernhollow::Engine
