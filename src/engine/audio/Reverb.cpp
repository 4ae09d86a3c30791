#include "engine/audio/Reverb.h"

#include "engine/audio/Instrument.h"

#include <cmath>

namespace QuillmereGames::Fernhollow::Engine {

namespace {

// No two delays are in a simple ratio, or the room would ring at one pitch.
constexpr float WALL_DELAYS[] = {0.0313f, 0.0367f, 0.0419f, 0.0463f, 0.0541f, 0.0607f};
constexpr float SCATTER_DELAYS[] = {0.0109f, 0.0043f, 0.0019f};
constexpr float DECAY_SECONDS = 0.25f;
constexpr float DULLNESS = 0.45f;
constexpr float WALL_GAIN = 0.2f;

std::vector<float> DelayLine(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * SAMPLE_RATE));
}

/// Denormal numbers, which a dying echo would otherwise reach, are very slow to compute with.
float Flushed(float sample) {
    return std::abs(sample) < 1e-12f ? 0 : sample;
}

/// An echo that repeats, quieter and duller each time.
void AddWall(std::vector<float>& echoes, const std::vector<float>& dry, float delay) {
    const float feedback = std::exp(-delay / DECAY_SECONDS);
    std::vector<float> line = DelayLine(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        float& delayed = line[i % line.size()];
        dulled = Flushed(delayed + (dulled - delayed) * DULLNESS);
        echoes[i] += dulled * WALL_GAIN;
        delayed = dry[i] + dulled * feedback;
    }
}

/// An all-pass filter, which smears single echoes into a wash.
void Scatter(std::vector<float>& echoes, float delay) {
    constexpr float FEEDBACK = 0.6f;
    std::vector<float> line = DelayLine(delay);
    for (std::size_t i = 0; i < echoes.size(); ++i) {
        float& delayed = line[i % line.size()];
        const float entering = Flushed(echoes[i] + delayed * FEEDBACK);
        echoes[i] = delayed - entering * FEEDBACK;
        delayed = entering;
    }
}

} // namespace

void AddReverb(std::vector<float>& channel, float amount, float size) {
    std::vector<float> echoes(channel.size());
    for (const float delay : WALL_DELAYS)
        AddWall(echoes, channel, delay * size);
    for (const float delay : SCATTER_DELAYS)
        Scatter(echoes, delay * size);
    for (std::size_t i = 0; i < channel.size(); ++i)
        channel[i] += echoes[i] * amount;
}

} // namespace QuillmereGames::Fernhollow::Engine
