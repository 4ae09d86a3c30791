#pragma once

#include "foundations/Singleton.h"
#include "platform/ContentDelivery.h"

namespace QuillmereGames::Fernhollow::Download {

using Platform::ProgressSink;

/// The game's way to the downloadable content packages, by their names.
class DownloadManager : public Core::Singleton<DownloadManager> {
public:
    /// In bytes; 0 when everything the package needs is on the device.
    virtual Engine::Task<std::int64_t> GetPrefabRequiredDownloadSize(std::string assetName) = 0;

    virtual Engine::Task<std::shared_ptr<Engine::Prefab>> DownloadAsync(std::string assetName,
                                                                        ProgressSink progress) = 0;

    /// The `T` at the top of the package, or null. It gets no hooks, and lives until the package is unloaded.
    template <class T>
    Engine::Task<Engine::Ref<T>> DownloadAsync(std::string assetName, ProgressSink progress) {
        const auto prefab = co_await DownloadAsync(assetName, std::move(progress));
        co_return DormantCopy(assetName, *prefab).template Get<T>();
    }

    virtual Engine::Task<> UnloadAsync(std::string assetName) = 0;

private:
    /// A prefab has no components to hand out, but an instance of it that is never active has.
    virtual Engine::SceneObject& DormantCopy(const std::string& assetName, const Engine::Prefab& prefab) = 0;
};

} // namespace QuillmereGames::Fernhollow::Download
