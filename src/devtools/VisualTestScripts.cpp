/*
 * Drives four independent visual checks, which share no state. One writes a number to a label when
 * its action is called; the others work in `Update`, where they measure a distance, move a
 * rectangle on request and sweep a material value.
 */
#include "devtools/VisualTestScripts.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

namespace QuillmereGames::Fernhollow::DevTools {

using Engine::Vec2;

namespace {
constexpr float REFERENCE_SCREEN_WIDTH = 480;
constexpr float SWEEP_PER_SECOND = 0.3f;
constexpr float SWEEP_REST = 2;
} // namespace

COMPONENT(DebugHeight);
COMPONENT(DistanceTest);
COMPONENT(RandomPositionTest);
COMPONENT(TestGradient);

void DebugHeight::Describe(Engine::Fields<DebugHeight>& fields) {
    ACTIONS(SetHeight);
}

void DebugHeight::SetHeight(float height) {
    Object().Require<Engine::Label>().SetText(fmt::format("{}", height));
}

void DistanceTest::Describe(Engine::Fields<DistanceTest>& fields) {
    FIELDS(_t1, _t2, _display, _splashZone, _splashRadius);
}

void DistanceTest::Update(float) {
    _display->SetText(fmt::format("{}m", glm::distance(_t1->Transform().Position(), _t2->Transform().Position())));
    // On a screen 960 wide the scale is 960 / 480 = 2, so a radius of 10 gives a zone 40 across.
    const float screenScale = static_cast<float>(Engine::Screen::Size().x) / REFERENCE_SCREEN_WIDTH;
    _splashZone->SetSize(Vec2(2 * _splashRadius * screenScale));
}

void RandomPositionTest::Describe(Engine::Fields<RandomPositionTest>& fields) {
    FIELDS(_rnd, _minPoint, _maxPoint);
}

void RandomPositionTest::Update(float) {
    // Reads and clears the flag in one step, so that setting it once gives one move.
    if (!std::exchange(_rnd, false))
        return;
    const Engine::Rect parent = _minPoint->Object().Parent()->Require<Engine::RectTransform>().LocalRect();
    const Vec2 half = _minPoint->Size() / 2.0f;
    // Half the size is the inset that aligns the edges when the pivot is central: a 20 by 10
    // rectangle in a parent with min.x -100 and max.y 50 goes to (-90, 45).
    _minPoint->Transform().SetLocalPosition({parent.min.x + half.x, parent.max.y - half.y, 0});
}

void TestGradient::Describe(Engine::Fields<TestGradient>& fields) {
    FIELDS(_m, _dir, _val, _delay);
}

void TestGradient::Update(float seconds) {
    if (_delay > 0) {
        _delay -= seconds;
        return;
    }
    // The clamp keeps a long frame from overshooting the ends. A full sweep takes 1 / 0.3, about
    // 3.3 seconds.
    _val = Engine::Clamp01(_val + (_dir ? -SWEEP_PER_SECOND : SWEEP_PER_SECOND) * seconds);
    if (_dir ? _val <= 0 : _val >= 1) {
        _dir = !_dir;
        _delay = SWEEP_REST;
    }
    if (_m)
        _m->SetFloat("_Cutoff", _val);
}

} // namespace QuillmereGames::Fernhollow::DevTools
