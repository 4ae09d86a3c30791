#pragma once

#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

/// The loudspeakers. A game without this service plays just the same, but in silence.
class AudioDevice {
public:
    /// For a host with a window: gives the running game the system's sound device, or logs that there is none.
    static void Open();

    /// Throws when there is no device.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    friend class Voice;

    int TakeChannel();
    void ReturnChannel(int channel) { freeChannels.push_back(channel); }

    std::vector<int> freeChannels;
    int channelCount = 0;
};

} // namespace QuillmereGames::Fernhollow::Engine
