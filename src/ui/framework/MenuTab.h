#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// An inner tab of a sheet or popup: a label that brightens, over a line that grows, while it is active.
class MenuTab : public Engine::Component {
public:
    static void Describe(Engine::Fields<MenuTab>& fields);

    bool Active() const { return active; }
    void SetActive(bool value);
    bool Interactable() const;
    void SetInteractable(bool interactable);

    /// The look alone.
    void AnimateActivate() const;
    void AnimateInactivate() const;

private:
    void Awake() override;

    Engine::Ref<Engine::SceneObject> _bottomRect;
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Button> _button;
    float _fadeTime = 0.1f;
    bool active = false;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
