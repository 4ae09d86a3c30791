/*
 * Adds a click listener to the button on the same object as the component wakes. The sound and the
 * audio manager are looked up at the click, so if either is missing then, the click is silent.
 */
#include "ui/framework/PlaySoundOnClick.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "world/audio/AudioManager.h"

namespace QuillmereGames::Fernhollow::UserInterface {

COMPONENT(PlaySoundOnClick);

void PlaySoundOnClick::Describe(Engine::Fields<PlaySoundOnClick>& fields) {
    FIELDS(_sound);
}

void PlaySoundOnClick::Awake() {
    Object().Require<Engine::Button>().OnClick.AddListener(this, [this] {
        if (auto* audio = Audio::AudioManager::Instance(); audio && _sound)
            audio->PlaySound(_sound);
    });
}

} // namespace QuillmereGames::Fernhollow::UserInterface
