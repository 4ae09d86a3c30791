/*
 * Plays the whole game through a Driver and measures what it costs in processor time and memory.
 * Arrange first brings each new game to the same screen with a chosen amount built, outside the
 * timed loop. The benchmarks then let game time pass without drawing, draw every frame into an
 * offscreen target, or play a whole day and sample the resident memory.
 */
#include "driver/Driver.h"
#include "engine/host/Host.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "model/design/GameDesign.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"
#include "model/state/RuntimeData.h"
#include "ui/framework/MainMenusController.h"
#include "ui/screens/build/BuildAmount.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using benchmark::Counter;
using Runtime::RuntimeData;
using UserInterface::MainMenusController;

/// The island that is open, and how far its items and those of all before it are built.
struct Situation {
    int island;
    // Whole percent of each item's stages, from 0 to 100.
    int percentBuilt;
    const char* cash;
};

constexpr Situation EMPTY_FIRST{0, 0, "1.5K"};
constexpr Situation COMPLETE_SIXTH{5, 100, "1AF"};
/// The most work for MAX mode: nearly every row is open, and the balance pays for all its stages.
constexpr Situation RICH_SIXTH{5, 80, "1AF"};

// No screen may be current yet, so a null one counts as still loading.
void FinishLoading(Driver& game) {
    game.RunUntil([] {
        const auto current = MainMenusController::Instance()->Current();
        return current && current->Object().Name() != "Loading";
    });
}

/// Leaves the game on the build sheet in MAX mode, past the tutorial.
void Arrange(Driver& game, const Situation& situation) {
    game.Config("interstitial_interval", "0");
    game.Frames(1);
    // The save is edited only once it reports itself initialized.
    game.RunUntil([] { return RuntimeData::Instance().Initialized(); });
    RuntimeData& save = RuntimeData::Instance();
    save.Levels().TutorialStep = 5;
    // The last state is MAX, which the check at the end of this method relies on.
    save.Levels().BuildAmountIndex = UserInterface::BuildAmount::STATES.size() - 1;
    FinishLoading(game);

    for (int island = 0; island <= situation.island; ++island) {
        const auto record = save.Progress().GetSet(island, true);
        record->Purchased = true;
        // The division rounds down: 7 stages at 80 percent give 560 / 100 = 5. At 100 percent
        // every stage is built.
        for (const auto& item : Gameplay::GameDesign::BUILD_SETS().at(island)->Items())
            record->SetItemProgress(item->Id(), item->StagesCount() * situation.percentBuilt / 100);
    }
    // The records above were written directly, so the base production is worked out again from
    // them before the balance is set and the island opened.
    const auto& cash = Currencies::CurrencyController::Instance().Cash();
    Production::ProductionHelpers::UpdateBaseProduction(cash);
    cash.SetBalance(BigNumber(situation.cash));
    game.Await(MainMenusController::Instance()->SwitchLevel(situation.island));
    MainMenusController::Instance()->ShowBuildMenu();
    game.Run(10);
    // Stops the run rather than let it time some other screen.
    if (game.Text("Sheet/Amount") != "MAX" || !game.IsShown("Lists/Items"))
        throw std::runtime_error("The build sheet is not open in MAX mode.");
}

/// Draws as the window does on a software renderer: without multisampling.
class Display : Engine::Host {
public:
    void Draw() {
        const Engine::RenderTarget::Scope scope(target);
        // Starting each frame from zero makes the counts those of the latest frame alone.
        Engine::Graphics::Current().ResetCounts();
        DrawFrame();
        glFinish();
    }

private:
    void Open(const std::string&) override {}

    Engine::RenderTarget target{540, 960};
};

// The first two fields of statm are the total and the resident size, both in pages. With pages of
// 4,096 bytes, 50,000 resident ones give 204.8 MB.
double ResidentMegabytes() {
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Each iteration is one autosave period.
void PlayUndrawn(benchmark::State& state, const Situation& situation) {
    constexpr double SECONDS = 5;
    Driver game;
    Arrange(game, situation);
    for ([[maybe_unused]] auto period : state)
        game.Run(SECONDS);
    // Game seconds played per second of processor time: 60 periods of 5 make 300, so 3 seconds of
    // work would show as 100.
    state.counters["game_seconds"] = Counter(SECONDS, Counter::kIsIterationInvariantRate);
}
#define UNDRAWN(name, ...)                                                                                             \
    BENCHMARK_CAPTURE(PlayUndrawn, name, __VA_ARGS__)                                                                  \
        ->MeasureProcessCPUTime()                                                                                      \
        ->Iterations(60)                                                                                               \
        ->Unit(benchmark::kMillisecond)
UNDRAWN(EmptyFirst, EMPTY_FIRST);
UNDRAWN(CompleteSixth, COMPLETE_SIXTH);
UNDRAWN(RichSixth, RICH_SIXTH);

/// One frame, played and drawn.
void PlayDrawn(benchmark::State& state) {
    Driver game;
    Arrange(game, {static_cast<int>(state.range(0)), 100, "1AF"});
    // Declared after the game, so its render target is destroyed before the game is.
    Display display;
    const auto frame = [&] {
        game.Frames(1);
        display.Draw();
    };
    // Ten untimed frames take the work that only the first ones have to do.
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        frame();
    for ([[maybe_unused]] auto iteration : state)
        frame();
    state.counters["triangles"] = Engine::Graphics::Current().Counts().triangles;
}
BENCHMARK(PlayDrawn)->DenseRange(0, 5)->Iterations(60)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// Only meaningful in a process of its own, which has drawn nothing.
void MemoryOverADay(benchmark::State& state) {
    Driver game;
    Arrange(game, COMPLETE_SIXTH);
    for ([[maybe_unused]] auto day : state) {
        // The day is played in 1,440 steps of a minute. The sample after step 60 is the baseline
        // against which the one at the end shows growth.
        for (int minute = 1; minute <= 24 * 60; ++minute) {
            game.Run(60);
            game.TakeLog();
            if (minute == 60)
                state.counters["MB_after_an_hour"] = ResidentMegabytes();
        }
    }
    state.counters["MB_after_a_day"] = ResidentMegabytes();
}
// A second iteration would go on with the same game and overwrite both samples.
BENCHMARK(MemoryOverADay)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
