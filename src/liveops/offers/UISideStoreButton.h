#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow {

/// Shows one of three buttons, for the store, the running offer or the starter pack. All open the older store window.
class UISideStoreButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<UISideStoreButton>& fields);

private:
    void Awake() override;
    void Update(float seconds) override;

    Engine::Ref<Engine::Button> _storeButton, _offerButton, _starterPackButton;
    Engine::Ref<Engine::Label> _starterPackDiscountText;
    Engine::Ref<Engine::SceneObject> _starterPackRotation;
};

} // namespace QuillmereGames::Fernhollow
