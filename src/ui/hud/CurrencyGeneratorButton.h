#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class AudioClip;
}

namespace QuillmereGames::Fernhollow::UserInterface {

/// The button beside the island that pays cash for every tap.
class CurrencyGeneratorButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<CurrencyGeneratorButton>& fields);

private:
    void Start() override { WaitForCash().Forget(); }
    Engine::Task<> WaitForCash();
    void OnButtonClicked();

    Engine::Ref<Engine::SceneObject> _effectPoint;
    std::shared_ptr<Engine::AudioClip> _soundEffect;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
