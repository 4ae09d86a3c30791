#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Material;
}

namespace QuillmereGames::Fernhollow {

/// Shuts and opens the eyes of its object's renderer now and then. All who share that material blink together.
class Blinker : public Engine::Component {
public:
    /// 0 is open and 1 is shut.
    static constexpr const char* SHADER_BLINK_VALUE = "_EyeLidValue";

    static void Describe(Engine::Fields<Blinker>& fields);

private:
    void Awake() override;
    void Update(float seconds) override;

    void ScheduleBlink();
    Engine::Routine Blink();
    Engine::Routine MoveLids(float from, float to, float seconds);

    float _blinkSpeed = 1; ///< Seconds for the whole blink.
    float _eyesClosedTime = 0.2f;
    float _maxBlinkPause = 10;

    std::shared_ptr<Engine::Material> material;
    double nextBlinkTime = 0;
};

} // namespace QuillmereGames::Fernhollow
