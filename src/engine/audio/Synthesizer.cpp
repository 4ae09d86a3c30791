/*
 * Turns a recipe into interleaved 16-bit stereo. Notes are mixed into two float channels, which
 * grow for tails that ring past the end. Each channel then gets its reverb and either a wrapped
 * tail or a fade, and is cut to the exact length. Scaling to the peak comes last, over both
 * channels together.
 */
#include "engine/audio/Synthesizer.h"

#include "engine/audio/Reverb.h"
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace QuillmereGames::Fernhollow::Engine {

namespace {

// The right ear's echoes come 4.3 percent later than the left's, so the two differ even for a
// centred sound.
constexpr float RIGHT_ROOM_SIZE = 1.043f;

/// The share of a sound that is not seamless over which it fades to silence.
constexpr float FADED_SHARE = 0.2f;

struct Mix {
    std::vector<float> left, right;
};

std::size_t SampleAt(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

void AddNote(std::vector<float>& channel, std::size_t at, const std::vector<float>& note, float gain) {
    channel.resize(std::max(channel.size(), at + note.size()));
    for (std::size_t i = 0; i < note.size(); ++i)
        channel[at + i] += note[i] * gain;
}

void AddTrack(Mix& mix, const SoundRecipe& recipe, const SoundRecipe::Track& track) {
    std::map<std::pair<float, float>, std::vector<float>> played; // By frequency and duration.
    for (int pass = 0; pass < track.repeat; ++pass) {
        for (const Melody::Note& note : track.notes.notes) {
            const int step = pass * track.notes.steps + note.firstStep;
            const double beat = track.BeatOf(step);
            const auto seconds = static_cast<float>(recipe.SecondsOf(track.BeatOf(step + note.steps) - beat));
            std::vector<float>& samples = played[{note.frequency, seconds}];
            // A new key starts out empty, so a repeated note is rendered once. Gain and pan are
            // applied while mixing and need no place in the key.
            if (samples.empty())
                samples = track.instrument->Play(note.frequency, seconds);

            const std::size_t at = SampleAt(recipe.SecondsOf(beat));
            // The squares of the two pan factors add up to 2 at any pan, so the power stays the
            // same: 0 gives 1 and 1, fully right gives 0 and 1.41.
            AddNote(mix.left, at, samples, track.gain * std::sqrt(1 - track.pan));
            AddNote(mix.right, at, samples, track.gain * std::sqrt(1 + track.pan));
        }
    }
}

/// What still rings at the end of a loop is heard over its beginning, so the seam is like any other moment.
void WrapAround(std::vector<float>& channel, std::size_t length) {
    // Targets lie below `length` and sources at or above it, so no sum is wrapped again. With a
    // length of 100, sample 250 lands on 50.
    for (std::size_t i = length; i < channel.size(); ++i)
        channel[i % length] += channel[i];
}

void FadeOut(std::vector<float>& channel, std::size_t length) {
    const float fadeLength = static_cast<float>(length) * FADED_SHARE;
    // With 1000 samples the fade covers the last 200: sample 799 is untouched, 899 is halved and
    // 999 is silent.
    for (std::size_t i = 0; i < length; ++i)
        channel[i] *= std::min(1.0f, static_cast<float>(length - 1 - i) / fadeLength);
}

void Finish(std::vector<float>& channel, const SoundRecipe& recipe, std::size_t length, float roomSize) {
    // AddReverb writes only as far as the channel reaches, so a loop is lengthened first to catch
    // the echoes that are then wrapped around.
    channel.resize(recipe.seamless ? channel.size() + SampleAt(REVERB_SECONDS) : length);
    if (recipe.reverb > 0)
        AddReverb(channel, recipe.reverb, roomSize);
    if (recipe.seamless)
        WrapAround(channel, length);
    else
        FadeOut(channel, length);
    channel.resize(length);
}

Samples Interleave(const Mix& mix, float peak) {
    // Starting above zero keeps a silent mix from dividing by zero.
    float loudest = 1e-6f;
    for (std::size_t i = 0; i < mix.left.size(); ++i)
        loudest = std::max({loudest, std::abs(mix.left[i]), std::abs(mix.right[i])});

    // One scale for both channels keeps the balance between them. A peak of 0.3 puts the loudest
    // sample at about 9830.
    const float scale = peak / loudest * std::numeric_limits<std::int16_t>::max();
    Samples samples(2 * mix.left.size());
    for (std::size_t i = 0; i < mix.left.size(); ++i) {
        samples[2 * i] = static_cast<std::int16_t>(std::lrint(mix.left[i] * scale));
        samples[2 * i + 1] = static_cast<std::int16_t>(std::lrint(mix.right[i] * scale));
    }
    return samples;
}

} // namespace

Samples Synthesize(const SoundRecipe& recipe) {
    // At least one sample, because WrapAround takes a remainder by the length.
    const std::size_t length = std::max<std::size_t>(1, SampleAt(recipe.SecondsOf(recipe.length)));
    Mix mix{std::vector<float>(length), std::vector<float>(length)};
    for (const SoundRecipe::Track& track : recipe.tracks)
        AddTrack(mix, recipe, track);
    Finish(mix.left, recipe, length, 1);
    Finish(mix.right, recipe, length, RIGHT_ROOM_SIZE);
    return Interleave(mix, recipe.peak);
}

} // namespace QuillmereGames::Fernhollow::Engine
