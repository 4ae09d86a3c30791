/*
 * Reads a sound recipe from content and rejects values that the synthesis could not work with.
 * FromContent checks the sound as a whole first, then each track against its length. BeatOf serves
 * both this check and the synthesis, so both place steps alike.
 */
#include "engine/audio/SoundRecipe.h"

#include "engine/scene/Fields.h"

#include <cmath>

namespace QuillmereGames::Fernhollow::Engine {

namespace {

void CheckTrack(const SoundRecipe::Track& track, float length, const Node& node) {
    constexpr double ROUNDING = 1e-3;
    if (!track.instrument || track.notes.notes.empty())
        node.Fail("a track needs an instrument and notes");
    // The synthesis relies on these ranges: a negative start has no sample index, and a pan beyond
    // 1 would put a negative number under a square root.
    if (track.start < 0 || track.step <= 0 || track.stretch <= 0 || track.repeat < 1 || std::abs(track.pan) > 1)
        node.Fail("a track's start, step, stretch, repeat or pan is out of range");
    // The step after the last one begins where the track ends. A note's release is not counted.
    if (track.BeatOf(track.notes.steps * track.repeat) > length + ROUNDING)
        node.Fail("this track runs past the sound's length");
}

} // namespace

void SoundRecipe::Track::Describe(Fields<Track>& fields) {
    FIELDS(instrument, notes, start, step, stretch, repeat, gain, pan);
}

double SoundRecipe::Track::BeatOf(int stepNumber) const {
    // Each step lasts `stretch` times the one before, which makes a geometric sum: a stretch of 2
    // puts step 3 at 1 + 2 + 4 = 7 step lengths. At a stretch of 1 the formula would be 0 / 0.
    const double steps = stretch == 1 ? stepNumber : (std::pow(stretch, stepNumber) - 1) / (stretch - 1);
    return start + steps * step;
}

void SoundRecipe::Describe(Fields<SoundRecipe>& fields) {
    FIELDS(tracks, tempo, length, peak, reverb, seamless);
}

SoundRecipe SoundRecipe::FromContent(const Node& node) {
    SoundRecipe recipe = Reader<SoundRecipe>::ReadRecord(node, nullptr);
    if (recipe.tempo <= 0 || recipe.length <= 0 || recipe.tracks.empty())
        node.Fail("a sound needs tracks, and a length and a tempo above 0");
    if (recipe.peak <= 0 || recipe.peak > 1)
        node.Fail("a sound's peak must be above 0 and at most 1");
    for (std::size_t i = 0; i < recipe.tracks.size(); ++i)
        CheckTrack(recipe.tracks[i], recipe.length, node["tracks"].Items()[i]);
    return recipe;
}

} // namespace QuillmereGames::Fernhollow::Engine
