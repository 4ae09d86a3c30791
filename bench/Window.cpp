#include "app/Game.h"
#include "engine/async/Waits.h"
#include "support/Folders.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using SteadyClock = std::chrono::steady_clock;

double ProcessorSeconds(clockid_t whose) {
    timespec used;
    clock_gettime(whose, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

void CloseWindow() {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

/// Plays a new game in a real window, with `script` running beside it, until the window is closed.
void PlayInWindow(const std::function<Engine::Task<>()>& script) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    const TemporaryFolder folder;
    App::Options options;
    options.dataFolder = folder.Path();
    App::Game game(options, std::nullopt);
    game.LoadScene();
    script().Forget();
    game.PlayInWindow();
}

Engine::Task<> TimeFirstFrame(benchmark::State* state, SteadyClock::time_point start) {
    // The first frame is on the screen once the second has begun.
    co_await Engine::EndOfFrame();
    co_await Engine::NextFrame();
    state->SetIterationTime(std::chrono::duration<double>(SteadyClock::now() - start).count());
    state->counters["main_thread_ms"] = 1000 * ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
    CloseWindow();
}

/// Only meaningful in a process of its own. The counter includes the loading of the program and its libraries.
void FirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state)
        PlayInWindow([&state, start = SteadyClock::now()] { return TimeFirstFrame(&state, start); });
}
BENCHMARK(FirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

Engine::Task<> TimeMinimised(benchmark::State* state, std::jthread* observer) {
    // By then the game has loaded, and its music plays.
    co_await Engine::Delay(8);
    SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&minimise);
    *observer = std::jthread([state] {
        constexpr std::chrono::seconds SETTLING{1}, WATCHED{3};
        std::this_thread::sleep_for(SETTLING);
        const double before = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
        std::this_thread::sleep_for(WATCHED);
        state->counters["percent_of_a_core"] =
            100 * (ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - before) / WATCHED.count();
        CloseWindow();
    });
}

void Minimised(benchmark::State& state) {
    std::jthread observer;
    for ([[maybe_unused]] auto run : state)
        PlayInWindow([&] { return TimeMinimised(&state, &observer); });
}
BENCHMARK(Minimised)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
