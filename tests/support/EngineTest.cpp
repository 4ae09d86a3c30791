/*
 * Runs a real Application on a virtual clock and keeps its log lines for the test to take. Frames
 * moves the clock by the same step that it gives the engine, and the other ways to pass time go
 * through it. Taking the log empties it, so an error line still there at the end is one that the
 * test did not expect.
 */
#include "support/EngineTest.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Prefab.h"

#include <cmath>

namespace QuillmereGames::Fernhollow::Testing {

using namespace Engine;

EngineTest::EngineTest(std::filesystem::path contentFolder) : contentFolder(std::move(contentFolder)) {
    Restart();
}

EngineTest::~EngineTest() {
    // The engine ends first, so that errors logged while it shuts down are still caught below.
    application.reset();
    for (const auto& error : TakeErrors())
        ADD_FAILURE() << "Unexpected error line: " << error;
}

void EngineTest::Restart() {
    // A restart carries on from the old game's virtual time; only the first start uses the fixed
    // date.
    const DateTime now = application ? Clock::UtcNow() : DateTime::Parse("2026-03-02T12:00:00Z");
    // Without this, the new application would be built while the old one still lived.
    application.reset();
    application = std::make_unique<Application>(ApplicationSettings{contentFolder, data.Path(), "1.0.0", true});
    Service<Log>().AddListener([this](const LogLine& line) { log.push_back(line); });
    Clock::SetVirtual(now);
    Random::Seed(1);
}

SceneObject& EngineTest::Create(const std::string& yaml) {
    return Prefab::Load(Node::Parse(yaml, "test.yaml"))->Instantiate(Scene::Root());
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // A tick is 100 ns, so a frame of 1/60 s is rounded to 166,667 ticks.
        Clock::Advance(TimeSpan::FromTicks(std::llround(FRAME * 1e7)));
        application->Frame(FRAME);
    }
}

void EngineTest::Run(double seconds) {
    // Rounds to whole frames: 5.2 s gives 312, even if the division falls just short of that.
    Frames(static_cast<int>(std::lround(seconds / FRAME)));
}

void EngineTest::RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame * FRAME > 60)
            throw std::runtime_error("Still waiting after a minute of game time");
        Frames(1);
    }
}

std::vector<std::string> EngineTest::TakeLog() {
    std::vector<std::string> texts;
    for (auto& line : std::exchange(log, {}))
        texts.push_back(std::move(line.text));
    return texts;
}

std::vector<std::string> EngineTest::TakeErrors() {
    // Lines below error level are dropped here, so a later TakeLog will not give them.
    std::erase_if(log, [](const LogLine& line) { return line.level < LogLevel::Error; });
    return TakeLog();
}

} // namespace QuillmereGames::Fernhollow::Testing
