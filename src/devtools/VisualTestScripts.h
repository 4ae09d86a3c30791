#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Label;
class Material;
class RectTransform;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::DevTools {

/// Shows the value of a slider on its object's label.
class DebugHeight : public Engine::Component {
public:
    static void Describe(Engine::Fields<DebugHeight>& fields);

    void SetHeight(float height);
};

/// Shows the distance between two objects, and sizes a splash zone to the screen's width.
class DistanceTest : public Engine::Component {
public:
    static void Describe(Engine::Fields<DistanceTest>& fields);

private:
    void Update(float) override;

    Engine::Ref<Engine::SceneObject> _t1, _t2;
    Engine::Ref<Engine::Label> _display;
    Engine::Ref<Engine::RectTransform> _splashZone;
    float _splashRadius = 0;
};

/// While `rnd` is set, puts a rectangle into the top-left corner of its parent, once.
class RandomPositionTest : public Engine::Component {
public:
    static void Describe(Engine::Fields<RandomPositionTest>& fields);

private:
    void Update(float) override;

    bool _rnd = false;
    Engine::Ref<Engine::RectTransform> _minPoint, _maxPoint;
};

/// Sweeps a material's cut-off between 0 and 1, and rests at each end.
class TestGradient : public Engine::Component {
public:
    static void Describe(Engine::Fields<TestGradient>& fields);

    float Value() const { return _val; }

private:
    void Update(float seconds) override;

    std::shared_ptr<Engine::Material> _m;
    bool _dir = false; ///< Set on the way down.
    float _val = 0;
    float _delay = 0;
};

} // namespace QuillmereGames::Fernhollow::DevTools
