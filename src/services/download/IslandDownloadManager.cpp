/*
 * Replaces the island in the scene with one from a downloaded package. SwitchIsland loads and
 * instantiates the new package first, then has the old island taken down, and last records the new
 * name and object for the next switch. A flag spans the whole course, including the wait for the
 * download, and turns away requests that arrive meanwhile.
 */
#include "services/download/IslandDownloadManager.h"

#include "analytics/AnalyticsManager.h"
#include "engine/base/TextScanner.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Slider.h"
#include "foundations/Logger.h"
#include "services/download/DownloadManager.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Download {

COMPONENT(IslandDownloadManager);

void IslandDownloadManager::Describe(Engine::Fields<IslandDownloadManager>& fields) {
    FIELDS(_progressDisplay);
    ACTIONS(SwitchIslandDebug);
}

Engine::Task<> IslandDownloadManager::SwitchIsland(std::string islandName, ProgressSink progress) {
    co_await Engine::SwitchToMainThread();
    // Nothing suspends between this test and the setting of the flag, and both run on the main
    // thread, so two requests cannot both get through.
    if (isLoading) {
        Logger::LogWarningOnMainThread("Island switching in progress ignoring request to load: " + islandName);
        co_return;
    }
    isLoading = true;
    // Clears the flag on a return and on an exception alike; otherwise one failed download would
    // block every later switch. It is set up after the test above, so a refused request does not
    // clear the flag of the running one.
    const Engine::Finally endLoading([this] { isLoading = false; });

    if (Engine::Trimmed(islandName).empty())
        throw Engine::ArgumentError("Island name can not be null");
    if (islandName == currentIslandName) {
        Logger::LogWarningOnMainThread("Ignoring request to switch to already loaded island: " + islandName);
        co_return;
    }

    Logger::LogOnMainThread("Island download start: " + islandName);
    const auto manager = co_await DownloadManager::ThreadSafeInstance();
    if (!manager)
        throw Engine::NullReferenceError("Download manager is missing.");
    Analytics::AnalyticsManager::Instance().OnDownloadStartIsland(islandName);
    const auto prefab = co_await manager->DownloadAsync(islandName, std::move(progress));

    // This comes first because it can still fail, on a reference within the package.
    Engine::SceneObject& island = prefab->Instantiate(Engine::Scene::Root());
    // Has to run before the assignments below, since it finds the old island through the members
    // they overwrite.
    UnloadCurrentIsland(*manager);
    Logger::LogOnMainThread("Island instantiate: " + islandName);
    currentIslandName = islandName;
    currentIsland = island;
    Logger::LogOnMainThread("Island download end: " + islandName);
}

void IslandDownloadManager::SwitchIslandDebug(std::string islandName) {
    // Captured by value in the callback, because this method returns while the download is still
    // going on.
    const DownloadProgress progress{_progressDisplay};
    SwitchIsland(std::move(islandName), [progress](float value) { progress.Report(value); }).Forget();
}

void IslandDownloadManager::UnloadCurrentIsland(DownloadManager& manager) {
    if (currentIslandName.empty())
        return;
    Logger::LogOnMainThread("Previous island unload: " + currentIslandName);
    // The package is released even when there is no object left to destroy.
    if (currentIsland)
        currentIsland->Destroy();
    manager.UnloadAsync(currentIslandName).Forget();
}

// Without a slider, the log entry is left out as well.
void IslandDownloadManager::DownloadProgress::Report(float value) const {
    if (!progressDisplay)
        return;
    progressDisplay->SetValue(value);
    Engine::Log::Info(fmt::format("Island download progress: {}", value));
}

} // namespace QuillmereGames::Fernhollow::Download
