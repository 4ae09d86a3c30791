/*
 * Drives one shader value to shut and open the eyes at random intervals. Update starts a blink
 * when its time has come and at once draws the time of the next; the blink itself runs as a
 * routine across frames.
 */
#include "world/scene/Blinker.h"

#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow {

using Engine::Time;

COMPONENT(Blinker);

void Blinker::Describe(Engine::Fields<Blinker>& fields) {
    FIELDS(_blinkSpeed, _eyesClosedTime, _maxBlinkPause);
}

void Blinker::Awake() {
    material = Object().Require<Engine::MeshRenderer>().SharedMaterial();
    ScheduleBlink();
}

void Blinker::Update(float /*seconds*/) {
    if (!material || Time::Now() < nextBlinkTime)
        return;
    StartRoutine(Blink());
    ScheduleBlink();
}

void Blinker::ScheduleBlink() {
    constexpr float SHORTEST_PAUSE = 2;
    nextBlinkTime = Time::Now() + Engine::Random::Range(SHORTEST_PAUSE, _maxBlinkPause);
}

Engine::Routine Blinker::Blink() {
    // The material outlives this object, so a blink that is cut short must not leave everyone's eyes shut.
    const Engine::Finally open([eyes = material] { eyes->SetFloat(SHADER_BLINK_VALUE, 0); });

    // The closed time is taken out of the whole, and each lid movement gets half the rest: (1 -
    // 0.2) * 0.5 = 0.4 seconds with the defaults.
    const float half = (_blinkSpeed - _eyesClosedTime) * 0.5f;
    co_await MoveLids(0, 1, half);
    co_await Engine::Delay(_eyesClosedTime);
    co_await MoveLids(1, 0, half);
}

Engine::Routine Blinker::MoveLids(float from, float to, float seconds) {
    // A duration of zero or less skips the loop, so nothing is divided by zero.
    for (const double start = Time::Now(); Time::Now() < start + seconds;) {
        const auto share = static_cast<float>((Time::Now() - start) / seconds);
        material->SetFloat(SHADER_BLINK_VALUE, Engine::Lerp(from, to, share));
        co_await Engine::NextFrame();
    }
    // The loop ends before the share reaches 1, so the end value is set here.
    material->SetFloat(SHADER_BLINK_VALUE, to);
}

} // namespace QuillmereGames::Fernhollow
