// Storing a saved game in the device's preferences, as every autosave does. `SaveToPreferences` goes by the clock
// until the save is on the disk. `StoreSave` times only the main thread, in a game whose workers run beside it, on the
// disk as it is and on one where each sync takes 20 ms, as on a busy hard disk.

#include "driver/Driver.h"
#include "engine/async/Waits.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "model/design/GameDesign.h"
#include "model/state/RuntimeData.h"
#include "platform/local/LocalPreferences.h"
#include "services/database/FirebaseDatabaseImplementation.h"
#include "support/DiskStandIn.h"
#include "support/Folders.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using benchmark::Counter;
using SteadyClock = std::chrono::steady_clock;

/// Seven pages of the file: more than twice the largest save that the game reads.
constexpr size_t SAVE_BYTES = 24 * 1024;

/// Done once the save and every change to the preferences before it are stored; fails if one could not be.
Engine::Task<> Stored(Engine::Task<> saved) {
    co_await saved;
    co_await Engine::Service<Platform::Preferences>().Stored();
}

void SaveToPreferences(benchmark::State& state) {
    const TemporaryFolder folder;
    Engine::Application application({.contentFolder = CONTENT_FOLDER, .dataFolder = folder.Path()});
    Platform::LocalPreferences& preferences =
        Engine::Services::Current().Provide<Platform::Preferences, Platform::LocalPreferences>(folder.Path() /
                                                                                               "preferences.db");
    // Two documents in turn, so that every write changes the entry.
    const std::string saves[] = {std::string(SAVE_BYTES, 'a'), std::string(SAVE_BYTES, 'b')};
    size_t count = 0;
    for ([[maybe_unused]] auto write : state) {
        preferences.SetString("db_users/guest/save", saves[count++ % 2]);
        // Empty frames, as the window plays while the disk works.
        const Engine::Task<> stored = preferences.Stored();
        while (!stored.IsDone())
            application.Frame(1.0 / 60);
        stored.Result();
    }
}
BENCHMARK(SaveToPreferences)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

/// What the preferences add to every write for the check of what they read back: a CRC-32 of the key and the text.
void ChecksumOfASave(benchmark::State& state) {
    const std::string save(SAVE_BYTES, 'a');
    for ([[maybe_unused]] auto write : state)
        benchmark::DoNotOptimize(
            crc32_z(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(save.data()), save.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SAVE_BYTES));
}
BENCHMARK(ChecksumOfASave)->Unit(benchmark::kMicrosecond);

/// The main thread's part of a group of two changes, as a claim stored with the game makes: the store's locks and what
/// it keeps for taking the group back. The workers wait for the frame, which never comes, so the disk takes no part.
void GroupOfTwoChanges(benchmark::State& state) {
    const TemporaryFolder folder;
    Engine::Application application(
        {.contentFolder = CONTENT_FOLDER, .dataFolder = folder.Path(), .lockstepWorkers = true});
    Platform::LocalPreferences& preferences =
        Engine::Services::Current().Provide<Platform::Preferences, Platform::LocalPreferences>(folder.Path() /
                                                                                               "preferences.db");
    const std::string texts[] = {"taken", "open"};
    size_t count = 0;
    for ([[maybe_unused]] auto group : state) {
        const std::string& text = texts[count++ % 2];
        preferences.Together([&] {
            preferences.SetString("daily_gift/guest", text);
            preferences.SetString("db_users/guest/save", text);
        });
    }
}
BENCHMARK(GroupOfTwoChanges)->Unit(benchmark::kNanosecond);

/// Six complete islands, as a long game has them.
void CompleteEveryIsland(const Runtime::RuntimeData& save) {
    for (const auto& island : Gameplay::GameDesign::BUILD_SETS()) {
        const auto record = save.Progress().GetSet(island->Id(), true);
        record->Purchased = true;
        for (const auto& item : island->Items())
            record->SetItemProgress(item->Id(), item->StagesCount());
    }
}

/// Each iteration is one autosave. Only the main thread's part of it is timed: what the store leaves to other threads
/// then finishes, with the frames that the game plays meanwhile, before the next one begins.
void StoreSave(benchmark::State& state, std::chrono::microseconds syncDelay) {
    // Frames cost next to nothing, so very many may pass while a worker reads the island.
    constexpr double PATIENCE = 1e6;
    DiskStandIn::Install();
    DriverOptions options;
    options.lockstepWorkers = false;
    options.pastTutorial = true;
    Driver game(options);
    game.RunUntilShown("Items/Campfire", PATIENCE);
    Runtime::RuntimeData& save = Runtime::RuntimeData::Instance();
    save.SetSaveTimerEnabled(false);
    CompleteEveryIsland(save);
    game.Await(Stored(save.Save()));

    DiskStandIn::SetDelay(syncDelay);
    const Engine::Finally undelay([] { DiskStandIn::SetDelay({}); });
    DiskStandIn::Watch(std::this_thread::get_id());
    double mainThreadSeconds = 0;
    for ([[maybe_unused]] auto autosave : state) {
        const SteadyClock::time_point start = SteadyClock::now();
        Engine::Task<> saved = save.Save();
        const double seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
        state.SetIterationTime(seconds);
        mainThreadSeconds += seconds;
        const Engine::Task<> stored = Stored(saved);
        game.RunUntil([&] { return stored.IsDone(); }, PATIENCE);
        try {
            stored.Result();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    const DiskStandIn::Counts syncs = DiskStandIn::Taken();
    state.counters["main_thread_ms"] = Counter(1000 * mainThreadSeconds, Counter::kAvgIterations);
    state.counters["main_thread_syncs"] = Counter(syncs.watched, Counter::kAvgIterations);
    state.counters["other_syncs"] = Counter(syncs.others, Counter::kAvgIterations);
    const std::string entry =
        std::string(Database::FirebaseDatabaseImplementation::CACHE_PREFIX) + "users/" + save.UserId() + "/save";
    state.counters["entry_kB"] = Engine::Service<Platform::Preferences>().GetString(entry).size() / 1e3;
}
BENCHMARK_CAPTURE(StoreSave, Disk, std::chrono::microseconds{0})
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StoreSave, SlowDisk, std::chrono::milliseconds{20})
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
