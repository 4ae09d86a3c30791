#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class AudioClip;
}

namespace QuillmereGames::Fernhollow::UserInterface {

/// Plays its sound, if it has one, whenever the button on its object is clicked.
class PlaySoundOnClick : public Engine::Component {
public:
    static void Describe(Engine::Fields<PlaySoundOnClick>& fields);

private:
    void Awake() override;

    std::shared_ptr<Engine::AudioClip> _sound;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
