#pragma once

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

#include <optional>

namespace QuillmereGames::Fernhollow::Engine {

class AudioClip;

/// Plays one clip at a time. What it reports follows the game's frames and never the device, so a run repeats exactly
/// with or without sound. It stops when it is disabled, and holds its place while the game is in the background.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// Starts the clip, or carries on from where it is if it is paused or playing.
    void Play();
    void Pause();
    void Stop();

    bool IsPlaying() const { return state == State::Playing; }
    /// Seconds into the clip.
    double Position() const { return position; }

private:
    enum class State { Stopped, Playing, Paused };

    void Update(float seconds) override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool /*paused*/) override { RefreshVoice(); }

    void RefreshVoice();

    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;

    State state = State::Stopped;
    double position = 0;
    std::optional<Voice> voice;
};

} // namespace QuillmereGames::Fernhollow::Engine
