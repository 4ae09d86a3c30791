#pragma once

#include "engine/render/Dice.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

class Material;

struct Particle {
    Vec3 position;
    float size;
    Color color;
};

/// Snow, sparks or smoke, sent out from a level disc around its object. Nothing is simulated: where a particle is
/// follows from its number and its age, so a system that is not drawn costs nothing.
class ParticleSystem : public Component {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts an emission from where the object is now; the particles of earlier ones fly on. A looping system starts
    /// over, and follows its object.
    void Play();
    /// While it emits or any of its particles lives.
    bool IsPlaying() const;

    void SetEmitterRadius(float radius) { _radius = radius; }
    /// Particles per second.
    float EmissionRate() const { return _rate; }
    void SetEmissionRate(float rate) { _rate = rate; }

    void SetStartColor(Color color) { _color = color; }
    float StartSizeMultiplier() const { return sizeMultiplier; }
    void SetStartSizeMultiplier(float multiplier) { sizeMultiplier = multiplier; }
    void SetStartSpeedMultiplier(float multiplier) { speedMultiplier = multiplier; }

    /// Those alive now.
    std::vector<Particle> Particles() const;
    const Material& GetMaterial() const { return *_material; }

private:
    struct Emission {
        double start;
        Vec3 origin;
        float radius;
        float rate;
        Dice dice;
    };

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsOver(const Emission& emission) const;
    void AddParticle(std::vector<Particle>& particles, const Emission& emission, long long number, double age) const;

    std::shared_ptr<Material> _material;
    /// A looping system plays whenever it is enabled, as if it had always been running.
    bool _loop = false;
    float _duration = 0.2f;
    float _rate = 0;
    /// How many go out at once at the start.
    int _burst = 0;
    float _radius = 0;

    // Each particle takes a value between the two of these.
    Vec2 _lifetime{1};
    Vec2 _size{0.2f};
    Vec2 _speed{1};

    Color _color;
    /// When given, each particle takes one of these, multiplied by `_color`.
    std::vector<Color> _tints;
    /// The size at the end of a particle's life, over that at its start.
    float _growth = 1;
    /// Degrees from straight up at which particles leave the disc, outwards: the least and the most.
    Vec2 _angle{0, 20};
    Vec3 _acceleration{0};
    /// The share of its starting speed that a particle loses per second.
    float _drag = 0;
    float _sway = 0;

    float sizeMultiplier = 1;
    float speedMultiplier = 1;
    std::uint32_t timesPlayed = 0;
    std::vector<Emission> emissions;
};

} // namespace QuillmereGames::Fernhollow::Engine
