#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class AudioClip;
class Button;
class Label;
class Slider;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// One island's card on the map: locked, waiting for the balance to reach its price, or open to travel to.
class MapButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<MapButton>& fields);

    void PurchaseLevel();
    Engine::Task<> EnterLevel();

private:
    void Awake() override;
    void Update(float) override;
    void ShowBuildProgress(bool unlocked) const;
    void ShowPrice(bool next) const;

    int _id = 0;
    Engine::Ref<Engine::Button> _button, _purchaseButton;
    Engine::Ref<Engine::SceneObject> _lockedObject, _mainImage, _glowObject, _doneObject, _progressContainer,
        _unlockContainer;
    Engine::Ref<Engine::Label> _progressText, _unlockText;
    Engine::Ref<Engine::Slider> _unlockSlider;
    std::shared_ptr<Engine::AudioClip> _openSoundEffect, _unlockSoundEffect;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
