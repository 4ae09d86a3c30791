#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

/// Fades everything under its object and decides whether that takes input. Alpha alone stops no tap.
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    /// What the groups on and above an object make of it; an inactive one has no alpha.
    static float AlphaOf(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// While it is off, the controls under the group still take taps but do nothing.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// While it is off, taps pass through everything under the group.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    /// Sets both.
    void SetInput(bool on) { _interactable = _blocksRaycasts = on; }

private:
    float _alpha = 1;
    bool _interactable = true, _blocksRaycasts = true;
};

} // namespace QuillmereGames::Fernhollow::Engine
