/*
 * Plays music on one source and sounds on whichever pooled source is free. A request to play is
 * dropped, not queued, when its own switch or the overall one is off. Switching off also silences
 * what is playing. Switching back on restarts music only, as sounds that were cut off are not
 * remembered.
 */
#include "world/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace QuillmereGames::Fernhollow::Audio {

COMPONENT(AudioManager);

void AudioManager::Describe(Engine::Fields<AudioManager>& fields) {
    FIELDS(_music, _soundSources);
}

AudioManager* AudioManager::Instance() {
    return Engine::Scene::FindCached<AudioManager>();
}

void AudioManager::OnLoaded() {
    // Stops a badly set up scene at load. The pool must not be empty, since stealing a source
    // indexes it and divides by its size.
    if (!_music || _soundSources.empty())
        throw Engine::ContentError("AudioManager needs a music source and at least one sound source");
}

void AudioManager::Start() {
    PlayMusic(_music->Clip());
}

void AudioManager::PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip) {
    // A clip that is already playing goes on instead of starting over.
    if (!isMusicOn || !isAudioEnabled || (_music->Clip() == clip && _music->IsPlaying()))
        return;
    _music->SetClip(clip);
    _music->Play();
}

void AudioManager::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (!isSoundOn || !isAudioEnabled)
        return;
    if (!clip) {
        Engine::Log::Warning("Sound missing.");
        return;
    }
    Engine::AudioSource& source = GetFreeSoundSource();
    source.SetClip(clip);
    source.Play();
}

Engine::AudioSource& AudioManager::GetFreeSoundSource() {
    for (const auto& source : _soundSources)
        if (!source->IsPlaying())
            return *source;

    // With all sources busy they are stolen in turn: of three, 0, 1, 2, then 0 again. The index
    // moves only on a theft.
    Engine::AudioSource& stolen = *_soundSources[nextSoundIndex];
    nextSoundIndex = (nextSoundIndex + 1) % _soundSources.size();
    stolen.Stop();
    return stolen;
}

void AudioManager::SetIsMusicOn(bool on) {
    isMusicOn = on;
    if (!_music)
        return;
    if (on)
        _music->Play();
    else
        _music->Pause();
}

void AudioManager::SetIsSoundOn(bool on) {
    isSoundOn = on;
    if (!on)
        StopSounds();
}

void AudioManager::SetIsAudioEnabled(bool enabled) {
    // The player's own two switches are left alone, so their choices still hold when audio
    // returns.
    isAudioEnabled = enabled;
    if (!enabled) {
        _music->Stop();
        StopSounds();
    } else if (isMusicOn) {
        _music->Play();
    }
}

void AudioManager::StopSounds() {
    for (const auto& source : _soundSources)
        source->Stop();
}

} // namespace QuillmereGames::Fernhollow::Audio
