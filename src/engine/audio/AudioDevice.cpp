/*
 * Holds SDL's audio subsystem and mixer open for the object's lifetime and lends out channel
 * numbers, which a Voice returns when it is destroyed.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/Instrument.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace QuillmereGames::Fernhollow::Engine {

void AudioDevice::Open() {
    try {
        GameLocal<AudioDevice>();
    } catch (const Error& error) {
        Log::Warning(std::string("Playing without sound: ") + error.what());
    }
}

AudioDevice::AudioDevice() {
    constexpr int STEREO = 2;
    constexpr int BUFFER_FRAMES = 1024;
    constexpr int KEEP_OUR_FORMAT = 0;

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw Error(SDL_GetError());
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES, nullptr, KEEP_OUR_FORMAT) != 0) {
        // Copied before shutting down, as later SDL calls may overwrite the text. The destructor
        // does not run after a throwing constructor, so the subsystem is released here.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Error(reason);
    }
}

AudioDevice::~AudioDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::TakeChannel() {
    if (freeChannels.empty()) {
        // The mixer is told the new total: with channels 0 and 1 taken it gets 3, and channel 2 is
        // handed out.
        Mix_AllocateChannels(channelCount + 1);
        return channelCount++;
    }
    const int channel = freeChannels.back();
    freeChannels.pop_back();
    return channel;
}

} // namespace QuillmereGames::Fernhollow::Engine
