#pragma once

#include "foundations/Singleton.h"
#include "platform/ContentDelivery.h"

namespace QuillmereGames::Fernhollow::Engine {
class Slider;
}

namespace QuillmereGames::Fernhollow::Download {

class DownloadManager;

/// Keeps one island's content in the scene. The island shown stays until the next one stands, so a switch that fails
/// changes nothing.
class IslandDownloadManager : public Core::Singleton<IslandDownloadManager> {
public:
    /// Shows a download's progress on a slider and in the log.
    struct DownloadProgress {
        void Report(float value) const;

        Engine::Ref<Engine::Slider> progressDisplay;
    };

    static void Describe(Engine::Fields<IslandDownloadManager>& fields);

    /// The package of the island with this index: "level_0" and so on.
    static std::string PackageName(int islandIndex) { return "level_" + std::to_string(islandIndex); }

    /// The package that stands in the scene; empty before the first switch.
    const std::string& CurrentIslandName() const { return currentIslandName; }

    /// Does nothing but warn while another switch runs, or when the island is the one shown.
    Engine::Task<> SwitchIsland(std::string islandName, Platform::ProgressSink progress = {});
    void SwitchIslandDebug(std::string islandName);

private:
    void UnloadCurrentIsland(DownloadManager& manager);

    Engine::Ref<Engine::Slider> _progressDisplay;
    bool isLoading = false;
    std::string currentIslandName;
    Engine::Ref<Engine::SceneObject> currentIsland;
};

} // namespace QuillmereGames::Fernhollow::Download
