#pragma once

#include "services/download/DownloadManager.h"

#include <map>

namespace QuillmereGames::Fernhollow::Download {

/// Maps the names of packages to entries of `Platform::ContentDelivery`, through an authored list.
class ContentPackageDownloadManager : public DownloadManager {
public:
    struct AssetReferenceHolder {
        static void Describe(Engine::Fields<AssetReferenceHolder>& fields);

        std::string assetName;
        std::string assetReference;
    };

    static void Describe(Engine::Fields<ContentPackageDownloadManager>& fields);

    /// Fails when a name is missing or listed twice. The other operations do this themselves when it is due.
    Engine::Task<> Init();

    using DownloadManager::DownloadAsync;
    Engine::Task<std::int64_t> GetPrefabRequiredDownloadSize(std::string assetName) override;
    Engine::Task<std::shared_ptr<Engine::Prefab>> DownloadAsync(std::string assetName, ProgressSink progress) override;
    Engine::Task<> UnloadAsync(std::string assetName) override;

private:
    Engine::SceneObject& DormantCopy(const std::string& assetName, const Engine::Prefab& prefab) override;
    void MapReferences();
    const std::string& ReferenceOf(const std::string& assetName);

    std::vector<AssetReferenceHolder> _references;
    std::map<std::string, std::string> referencesMap;
    std::map<std::string, Engine::Ref<Engine::SceneObject>> dormantHolders;
    bool initialized = false;
};

} // namespace QuillmereGames::Fernhollow::Download
