/*
 * Renders one note of an instrument into mono samples. Play works out the fundamental's phase at
 * each sample, bend and vibrato included, and the overtones are added as sines that read this
 * shared phase. Noise bands are added next, and the attack and release envelope is applied last,
 * over the whole sum.
 */
#include "engine/audio/Instrument.h"

#include "engine/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace QuillmereGames::Fernhollow::Engine {

namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double VIBRATO_RATE = 5;
constexpr float VIBRATO_ONSET = 0.5f;
constexpr float HIGHEST_FREQUENCY = 16000;
constexpr float INAUDIBLE = 1e-5f;

float SecondsAt(std::size_t sample) {
    return static_cast<float>(sample) / SAMPLE_RATE;
}

/// What an overtone's level is multiplied by from one sample to the next.
float FallPerSample(const Instrument::Overtone& overtone) {
    // A decay of 0.1 s spans 4410 samples, so the factor is exp(-1/4410) and the level is down to
    // 0.37 after that time.
    return overtone.decay > 0 ? std::exp(-1 / (overtone.decay * SAMPLE_RATE)) : 1;
}

/// Rises smoothly from 0 to 1 over `span`.
float Ramp(float time, float span) {
    // A span of zero gives 1 from time 0 on, which also keeps the division away from zero.
    const float t = time < span ? Clamp01(time / span) : 1;
    return t * t * (3 - 2 * t);
}

/// The angle that the note's fundamental has reached at each sample.
std::vector<double> Phases(const Instrument& instrument, float frequency, std::size_t count) {
    std::vector<double> phases(count);
    for (std::size_t i = 1; i < count; ++i) {
        const float time = SecondsAt(i);
        double semitones = instrument.bend * (1 - Ramp(time, instrument.bendTime));
        if (instrument.vibrato != 0)
            semitones += instrument.vibrato * Ramp(time, VIBRATO_ONSET) * std::sin(TURN * VIBRATO_RATE * time);
        // The phase is summed sample by sample, so a changing pitch bends the wave without a jump.
        // A bend of 12 starts at about twice the frequency and slides down to it.
        phases[i] = phases[i - 1] + TURN * frequency * std::exp2(semitones / 12) / SAMPLE_RATE;
    }
    return phases;
}

void AddSine(std::vector<float>& note, const Instrument::Overtone& overtone, const std::vector<double>& phases) {
    const float fall = FallPerSample(overtone);
    float level = overtone.gain;
    for (std::size_t i = 0; i < note.size() && level > INAUDIBLE; ++i, level *= fall)
        note[i] += level * static_cast<float>(std::sin(phases[i] * overtone.ratio));
}

/// White noise through a band-pass filter. The seed is fixed, because the noise is part of the recipe and not chance.
void AddNoise(std::vector<float>& note, const Instrument::Overtone& band, float frequency) {
    constexpr float DAMPING = 0.6f;
    constexpr float HIGHEST_STABLE_TUNING = 1.2f;
    // The filter is tuned in radians per sample: 1000 Hz gives about 0.14, and from about 8400 Hz
    // upwards the cap holds it at 1.2.
    const float tuning = std::min(static_cast<float>(TURN) * frequency / SAMPLE_RATE, HIGHEST_STABLE_TUNING);
    const float fall = FallPerSample(band);
    std::mt19937 generator(1);
    float level = band.gain, below = 0, within = 0;
    for (std::size_t i = 0; i < note.size() && level > INAUDIBLE; ++i, level *= fall) {
        const float white = static_cast<float>(2.0 * generator() / std::mt19937::max() - 1);
        // These are the filter's low-pass and band-pass states. The second line uses the value the
        // first has just updated, so their order matters.
        below += tuning * within;
        within += tuning * (white - below - DAMPING * within);
        note[i] += level * within;
    }
}

} // namespace

void Instrument::Overtone::Describe(Fields<Overtone>& fields) {
    FIELDS(ratio, gain, decay);
}

void Instrument::Describe(Fields<Instrument>& fields) {
    FIELDS(overtones, noise, attack, release, bend, bendTime, vibrato);
}

std::vector<float> Instrument::Play(float frequency, float seconds) const {
    const float length = seconds + std::max(release, 0.0f);
    std::vector<float> note(static_cast<std::size_t>(length * SAMPLE_RATE));

    const std::vector<double> phases = Phases(*this, frequency, note.size());
    // Overtones from 16000 Hz up are left out; above 22050 Hz, half the sample rate, they would
    // fold back as false lower tones.
    for (const Overtone& overtone : overtones)
        if (frequency * overtone.ratio < HIGHEST_FREQUENCY)
            AddSine(note, overtone, phases);
    for (const Overtone& band : noise)
        AddNoise(note, band, frequency * std::abs(band.ratio));

    // The second ramp runs on the time left, so it falls only within the last `release` seconds.
    for (std::size_t i = 0; i < note.size(); ++i)
        note[i] *= Ramp(SecondsAt(i), attack) * Ramp(length - SecondsAt(i), release);
    return note;
}

} // namespace QuillmereGames::Fernhollow::Engine
