/*
 * Keeps a playback state and a position that advance with the frames, and makes an optional Voice
 * follow them. Play, Pause and the application's pause event go through RefreshVoice, while Stop
 * drops the voice at once. Without a device or samples the position still advances.
 */
#include "engine/audio/AudioSource.h"

#include "engine/async/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

#include <cmath>

namespace QuillmereGames::Fernhollow::Engine {

COMPONENT(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& fields) {
    FIELDS(_clip, _loop);
    ACTIONS(Play, Pause, Stop);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!_clip || !Enabled() || !Object().ActiveInHierarchy())
        return;
    // A voice from the last run may still be ringing out; dropping it makes the clip begin anew. A
    // paused voice is kept, so it resumes in place.
    if (state == State::Stopped)
        voice.reset();
    state = State::Playing;
    RefreshVoice();
}

void AudioSource::Pause() {
    if (!IsPlaying())
        return;
    state = State::Paused;
    RefreshVoice();
}

void AudioSource::Stop() {
    state = State::Stopped;
    position = 0;
    voice.reset();
}

void AudioSource::Update(float /*seconds*/) {
    if (!IsPlaying())
        return;
    // There may have been no samples yet when Play was called, so each playing frame without a
    // voice asks again.
    if (!voice)
        RefreshVoice();

    position += Time::UnscaledDelta();
    if (_loop) {
        position = std::fmod(position, _clip->Length());
    } else if (position >= _clip->Length()) {
        // The voice runs a little behind, and is left to ring out.
        state = State::Stopped;
        position = 0;
    }
}

void AudioSource::RefreshVoice() {
    const bool isAudible = IsPlaying() && !Application::Current().IsInBackground();
    if (voice) {
        voice->SetPaused(!isAudible);
        return;
    }
    AudioDevice* device = FindService<AudioDevice>();
    if (auto samples = device && isAudible ? _clip->RequestSamples() : nullptr)
        voice.emplace(*device, std::move(samples), _loop);
}

} // namespace QuillmereGames::Fernhollow::Engine
