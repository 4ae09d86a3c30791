// Storing a saved game in the device's preferences, as every autosave does: one commit, which is also merged into
// the file at once. It waits for the disk, so it goes by the clock.

#include "platform/local/LocalPreferences.h"
#include "support/Folders.h"

#include <benchmark/benchmark.h>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

/// About the size of a saved game in the cache: seven pages of the file.
constexpr size_t SAVE_BYTES = 24 * 1024;

void SaveToPreferences(benchmark::State& state) {
    const TemporaryFolder folder;
    Platform::LocalPreferences preferences(folder.Path() / "preferences.db");
    // Two documents in turn, so that every write changes the entry.
    const std::string saves[] = {std::string(SAVE_BYTES, 'a'), std::string(SAVE_BYTES, 'b')};
    size_t count = 0;
    for (auto _ : state)
        preferences.SetString("db_users/guest/save", saves[count++ % 2]);
}
BENCHMARK(SaveToPreferences)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
