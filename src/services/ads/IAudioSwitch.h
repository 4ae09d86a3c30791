#pragma once

namespace QuillmereGames::Fernhollow::Advertisement {

/// How the ad manager silences the game during an ad. The scene's audio manager implements it.
class IAudioSwitch {
public:
    virtual void SetIsAudioEnabled(bool enabled) = 0;

protected:
    ~IAudioSwitch() = default;
};

} // namespace QuillmereGames::Fernhollow::Advertisement
