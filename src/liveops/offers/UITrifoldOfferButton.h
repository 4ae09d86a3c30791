#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Label;
class Slider;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow {

/// Shows, while a trifold offer runs, the value of its first unbought slot and the time it has left.
class UITrifoldOfferButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<UITrifoldOfferButton>& fields);

private:
    void Awake() override;
    void Update(float seconds) override;
    /// There is no window for the offer to open.
    void OnClick() {}

    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Engine::Label> _discountText;
    Engine::Ref<Engine::SceneObject> _rotation;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Slider> _progressSlider;
    Engine::Ref<Engine::Label> _progressText;
};

} // namespace QuillmereGames::Fernhollow
