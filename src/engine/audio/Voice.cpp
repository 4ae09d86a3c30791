/*
 * Plays shared samples on a channel borrowed from the device, pointing the mixer straight at them
 * without a copy.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/AudioDevice.h"

#include <SDL_mixer.h>

namespace QuillmereGames::Fernhollow::Engine {

Voice::Voice(AudioDevice& device, std::shared_ptr<const Samples> sound, bool loop)
    : device(device), samples(std::move(sound)), chunk(std::make_unique<Mix_Chunk>()), channel(device.TakeChannel()) {
    constexpr int FOREVER = -1;

    // The mixer only reads the buffer.
    chunk->abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples->data()));
    // In bytes: one second of stereo is 44100 * 2 * 2 = 176400.
    chunk->alen = static_cast<Uint32>(samples->size() * sizeof(std::int16_t));
    chunk->volume = MIX_MAX_VOLUME;
    Mix_PlayChannel(channel, chunk.get(), loop ? FOREVER : 0);
}

Voice::~Voice() {
    // Halted before the members go, as the mixer may still be reading the chunk and samples, and
    // before the channel is lent out again.
    Mix_HaltChannel(channel);
    device.ReturnChannel(channel);
}

void Voice::SetPaused(bool paused) {
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

} // namespace QuillmereGames::Fernhollow::Engine
