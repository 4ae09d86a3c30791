#pragma once

#include "engine/audio/Instrument.h"
#include "engine/audio/Melody.h"

#include <memory>

namespace QuillmereGames::Fernhollow::Engine {

/// A sound as it is written in content/sounds: instruments playing melodies. Times are in beats, which at the default
/// tempo are seconds. docs/sound.md describes the fields.
struct SoundRecipe {
    struct Track {
        static void Describe(Fields<Track>& fields);

        /// The beat at which a step begins, counting on through the repeats.
        double BeatOf(int stepNumber) const;

        std::shared_ptr<const Instrument> instrument;
        Melody notes;
        float start = 0;
        float step = 1;
        float stretch = 1;
        int repeat = 1;
        float gain = 1;
        float pan = 0;
    };

    static void Describe(Fields<SoundRecipe>& fields);
    static SoundRecipe FromContent(const Node& node);

    double SecondsOf(double beats) const { return beats * 60 / tempo; }

    std::vector<Track> tracks;
    float tempo = 60;
    float length = 0;
    float peak = 0.3f;
    float reverb = 0;
    bool seamless = false;
};

} // namespace QuillmereGames::Fernhollow::Engine
