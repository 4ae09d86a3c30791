/*
 * Resolves package names through an authored list and passes the references to the content
 * delivery for sizing, loading and release. These operations go through ReferenceOf, which builds
 * the lookup map when it is first needed, so calling Init beforehand only brings mistakes in the
 * list to light earlier. Beside the map, an inactive holder object is kept for a package whose
 * components have been asked for, and unloading the package destroys it.
 */
#include "services/download/ContentPackageDownloadManager.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"

namespace QuillmereGames::Fernhollow::Download {

namespace {
Platform::ContentDelivery& Delivery() {
    return Engine::Service<Platform::ContentDelivery>();
}
} // namespace

COMPONENT(ContentPackageDownloadManager);

void ContentPackageDownloadManager::AssetReferenceHolder::Describe(Engine::Fields<AssetReferenceHolder>& fields) {
    FIELDS(assetName, assetReference);
}

void ContentPackageDownloadManager::Describe(Engine::Fields<ContentPackageDownloadManager>& fields) {
    FIELDS(_references);
}

Engine::Task<> ContentPackageDownloadManager::Init() {
    MapReferences();
    co_return;
}

Engine::Task<std::int64_t> ContentPackageDownloadManager::GetPrefabRequiredDownloadSize(std::string assetName) {
    co_await Engine::SwitchToMainThread();
    co_return co_await Delivery().DownloadSize(ReferenceOf(assetName));
}

Engine::Task<std::shared_ptr<Engine::Prefab>> ContentPackageDownloadManager::DownloadAsync(std::string assetName,
                                                                                           ProgressSink progress) {
    co_await Engine::SwitchToMainThread();
    co_return co_await Delivery().Load(ReferenceOf(assetName), std::move(progress));
}

Engine::Task<> ContentPackageDownloadManager::UnloadAsync(std::string assetName) {
    // The name is resolved first, so an unknown one throws before anything is released or
    // destroyed.
    Delivery().Release(ReferenceOf(assetName));
    // The entry is emptied before its holder goes, so a later DormantCopy builds a new one. A
    // package that never had a holder gets an empty entry here, and nothing is destroyed.
    if (const auto holder = std::exchange(dormantHolders[assetName], nullptr))
        holder->Destroy();
    co_return;
}

Engine::SceneObject& ContentPackageDownloadManager::DormantCopy(const std::string& assetName,
                                                                const Engine::Prefab& prefab) {
    auto& holder = dormantHolders[assetName];
    if (!holder) {
        holder = Object().CreateChild(assetName);
        // Must come before the prefab is instantiated below it, or the copy would be active for a
        // moment.
        holder->SetActive(false);
    }
    // A repeated request gets the existing child, so a package has one dormant copy at a time.
    return holder->Children().empty() ? prefab.Instantiate(*holder) : *holder->Children().front();
}

void ContentPackageDownloadManager::MapReferences() {
    if (initialized)
        return;
    // An earlier attempt that threw half-way leaves its entries behind; without the clearing, the
    // next one would report the first name as listed twice.
    referencesMap.clear();
    for (const auto& [name, reference] : _references) {
        if (name.empty())
            throw Engine::ArgumentError("A content package is listed without a name.");
        if (!referencesMap.emplace(name, reference).second)
            throw Engine::ArgumentError("The content package '" + name + "' is listed twice.");
    }
    initialized = true;
}

// The reference stays valid because the map no longer changes once it has been built in full.
const std::string& ContentPackageDownloadManager::ReferenceOf(const std::string& assetName) {
    MapReferences();
    const auto found = referencesMap.find(assetName);
    if (found == referencesMap.end())
        throw Engine::ArgumentError("There is no content package '" + assetName + "'.");
    return found->second;
}

} // namespace QuillmereGames::Fernhollow::Download
