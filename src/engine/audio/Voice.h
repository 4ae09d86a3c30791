#pragma once

#include "engine/audio/Synthesizer.h"

#include <memory>

struct Mix_Chunk;

namespace QuillmereGames::Fernhollow::Engine {

class AudioDevice;

/// Samples sounding on one channel of the device, from its creation until their end or its destruction.
class Voice {
public:
    Voice(AudioDevice& device, std::shared_ptr<const Samples> samples, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetPaused(bool paused);

private:
    AudioDevice& device;
    std::shared_ptr<const Samples> samples;
    std::unique_ptr<Mix_Chunk> chunk;
    int channel;
};

} // namespace QuillmereGames::Fernhollow::Engine
