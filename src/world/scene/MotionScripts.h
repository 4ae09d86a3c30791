#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow {

/// Once told where to, flies its object there and destroys it.
class BoostIconAnimation : public Engine::Component {
public:
    void Init(Engine::Vec3 targetPos, float duration, Engine::Curve curve);
};

/// Keeps its object level and turned with the camera, so that the light always falls from the same side of the picture.
class LightRig : public Engine::Component {
public:
    static void Describe(Engine::Fields<LightRig>& fields);

private:
    void Update(float seconds) override;

    /// Unset, it is the main camera, which an island's own file cannot name.
    Engine::Ref<Engine::SceneObject> _cameraTransform;
    float _offset = 90;
};

/// Keeps its object on a target, but never higher than a limit.
class UIFollowObject : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIFollowObject>& fields);

private:
    void Update(float seconds) override;

    Engine::Ref<Engine::SceneObject> _target, _topLimit;
};

} // namespace QuillmereGames::Fernhollow
