#pragma once

#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

template <class T>
class Fields;

constexpr int SAMPLE_RATE = 44100;

/// How one note sounds: a few sine waves and a puff of noise, each dying away at its own pace. Times are in seconds.
struct Instrument {
    struct Overtone {
        static void Describe(Fields<Overtone>& fields);

        float ratio = 1; ///< Of the note's frequency.
        float gain = 1;
        float decay = 0; ///< The time in which it falls to about a third; 0 holds it.
    };

    static void Describe(Fields<Instrument>& fields);

    /// The samples of a note that is held for `seconds` and then released.
    std::vector<float> Play(float frequency, float seconds) const;

    std::vector<Overtone> overtones;
    std::vector<Overtone> noise; ///< Bands of noise, each centred where its overtone would be.
    float attack = 0.003f;
    float release = 0.1f;
    float bend = 0; ///< Semitones away from its pitch at which the note starts.
    float bendTime = 0.02f;
    float vibrato = 0; ///< In semitones.
};

} // namespace QuillmereGames::Fernhollow::Engine
