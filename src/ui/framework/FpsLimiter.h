#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow {

/// Caps the frame rate, at 60 from the start. Every choice switches vertical sync off.
class FpsLimiter : public Engine::Component {
public:
    static void Describe(Engine::Fields<FpsLimiter>& fields);

    void LimitTo60Fps() { LimitTo(60); }
    void LimitTo30Fps() { LimitTo(30); }
    void RemoveLimit();

private:
    void Start() override { LimitTo60Fps(); }
    static void LimitTo(int framesPerSecond);
};

} // namespace QuillmereGames::Fernhollow
