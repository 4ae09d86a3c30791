#pragma once

#include "engine/scene/Component.h"
#include "services/ads/IAudioSwitch.h"

namespace QuillmereGames::Fernhollow::Engine {
class AudioClip;
class AudioSource;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::Audio {

/// Plays the music on one channel and short sounds on a small pool of others. The player switches music and sounds
/// separately, an ad silences both, and every launch begins with all three switches on.
class AudioManager final : public Engine::Component, public Advertisement::IAudioSwitch {
public:
    static void Describe(Engine::Fields<AudioManager>& fields);

    /// Null when the scene has none.
    static AudioManager* Instance();

    void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip);

    /// Obsolete: "DOES NOT WORK. DO NOT USE!!!" Sounds have no names, so this plays nothing.
    void PlaySound(const std::string& /*soundClipName*/) {}

    bool IsMusicOn() const { return isMusicOn; }
    void SetIsMusicOn(bool on);

    bool IsSoundOn() const { return isSoundOn; }
    void SetIsSoundOn(bool on);

    bool IsAudioEnabled() const { return isAudioEnabled; }
    void SetIsAudioEnabled(bool enabled) override;

private:
    void OnLoaded() override;
    void Start() override;

    void PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip);
    Engine::AudioSource& GetFreeSoundSource();
    void StopSounds();

    Engine::Ref<Engine::AudioSource> _music;
    std::vector<Engine::Ref<Engine::AudioSource>> _soundSources;

    std::size_t nextSoundIndex = 0;
    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isAudioEnabled = true;
};

} // namespace QuillmereGames::Fernhollow::Audio
