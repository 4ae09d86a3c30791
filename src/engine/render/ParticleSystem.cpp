/*
 * Works out the living particles afresh whenever they are asked for. `Play` only records an
 * emission with its start, origin and dice, and `Particles` derives from the elapsed time which
 * numbers can still be alive. `AddParticle` then rebuilds each from its number and age. Being
 * enabled puts the system in the live list, and disabling it forgets its emissions.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/async/Time.h"
#include "engine/render/LiveList.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

// Shares of a particle's life.
constexpr float FADE_IN = 0.08f;
constexpr float FADE_OUT = 0.4f;

} // namespace

COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    FIELDS(_material, _loop, _duration, _rate, _burst, _radius, _lifetime, _size, _speed, _color, _tints, _growth,
           _angle, _acceleration, _drag, _sway);
    ACTIONS(Play);
}

void ParticleSystem::Play() {
    // A looping system keeps a single emission; otherwise those whose last particle is gone are
    // dropped.
    std::erase_if(emissions, [this](const Emission& emission) { return _loop || IsOver(emission); });
    const Vec3 origin = Transform().Position();
    // A loop starts one longest lifetime in the past, so it appears already full: at 10 per second
    // and a lifetime of 2, there are 20 numbers to show at once.
    const double start = Time::Now() - (_loop ? _lifetime.y : 0);
    emissions.push_back({start, origin, _radius, _rate, Dice(++timesPlayed).For(origin)});
}

bool ParticleSystem::IsPlaying() const {
    // With no emissions this is false, while a loop that has one is never over.
    return !std::ranges::all_of(emissions, [this](const Emission& emission) { return IsOver(emission); });
}

std::vector<Particle> ParticleSystem::Particles() const {
    std::vector<Particle> particles;
    // The emission is a copy, so a loop can take on the present position, radius and rate while
    // keeping its start and dice.
    for (Emission emission : emissions) {
        if (_loop)
            emission = {emission.start, Transform().Position(), _radius, _rate, emission.dice};
        const double elapsed = Time::Now() - emission.start;
        // Burst particles have negative numbers, so they do not share dice with the stream, which
        // counts from 0.
        for (int i = 1; i <= _burst; ++i)
            AddParticle(particles, emission, -i, elapsed);

        // Numbers that must have died are skipped, so a loop costs the same after hours. At 10 per
        // second, a longest lifetime of 2 and 5 seconds elapsed, it visits 30 to 49. A rate of 0
        // never enters the loop, and so never divides.
        const double emitted = (_loop ? elapsed : std::min<double>(elapsed, _duration)) * emission.rate;
        const double expired = std::max(0.0, (elapsed - _lifetime.y) * emission.rate);
        for (auto i = static_cast<long long>(expired); static_cast<double>(i) < emitted; ++i)
            AddParticle(particles, emission, i, elapsed - static_cast<double>(i) / emission.rate);
    }
    return particles;
}

void ParticleSystem::OnLoaded() {
    // `GetMaterial` dereferences this, so there has to be one.
    if (!_material)
        _material = Material::FromFile("materials/particle.yaml");
}

void ParticleSystem::OnEnable() {
    LiveList<ParticleSystem>::Add(*this);
    if (_loop)
        Play();
}

void ParticleSystem::OnDisable() {
    LiveList<ParticleSystem>::Remove(*this);
    emissions.clear();
}

bool ParticleSystem::IsOver(const Emission& emission) const {
    return !_loop && Time::Now() > emission.start + _duration + _lifetime.y;
}

void ParticleSystem::AddParticle(std::vector<Particle>& particles, const Emission& emission, long long number,
                                 double age) const {
    // The same number yields the same draws at every call, which keeps a particle on its path from
    // frame to frame. Adding or reordering draws changes the look of existing effects.
    Dice dice = emission.dice.For(static_cast<std::uint32_t>(number));
    const auto seconds = static_cast<float>(age);
    const float life = seconds / dice.Between(_lifetime.x, _lifetime.y);
    // Written this way round, the test also turns away the NaN of 0 / 0.
    if (!(life < 1))
        return;

    const float bearing = glm::radians(dice.Between(0, 360));
    const float tilt = glm::radians(dice.Between(_angle.x, _angle.y));
    const Vec3 outwards(std::sin(bearing), 0, std::cos(bearing));
    // The square root spreads particles evenly over the disc: a quarter of the rolls land within
    // half the radius, which is a quarter of the area.
    const Vec3 start = emission.origin + outwards * emission.radius * std::sqrt(dice.Roll());
    const Vec3 heading = outwards * std::sin(tilt) + Vec3(0, std::cos(tilt), 0);
    const float speed = dice.Between(_speed.x, _speed.y) * speedMultiplier;
    // The distance under a speed that decays exponentially. It approaches 1 / drag, so with a drag
    // of 2 a particle gets no further than half a second's flight.
    const float travel = _drag > 0 ? (1 - std::exp(-_drag * seconds)) / _drag : seconds;
    const float swing = glm::radians(dice.Between(0, 360)) + seconds * 1.5f;
    // Sway grows over the first second, so particles still leave from the disc.
    const Vec3 sway = Vec3(std::sin(swing), 0, std::cos(swing * 0.7f)) * _sway * std::min(seconds, 1.0f);

    Vec4 color = _color.ToVec4();
    // The index is in range because a roll stays below 1.
    if (!_tints.empty())
        color *= _tints[static_cast<std::size_t>(dice.Roll() * static_cast<float>(_tints.size()))].ToVec4();
    // Opacity rises until 0.08 of the life and falls from 0.6 on; at 0.8 it is half.
    color.a *= Clamp01(life / FADE_IN) * Clamp01((1 - life) / FADE_OUT);
    particles.push_back({start + heading * speed * travel + _acceleration * (seconds * seconds / 2) + sway,
                         dice.Between(_size.x, _size.y) * sizeMultiplier * Lerp(1.0f, _growth, life),
                         {color.r, color.g, color.b, color.a}});
}

} // namespace QuillmereGames::Fernhollow::Engine
