/*
 * Hands out packages installed with the game as prefabs, and keeps each loaded one in `loaded`
 * until it is released. Both tasks first pass through `Locate`, which waits a frame and throws
 * when the content is down or the package has no prefab file. A first load then has `Read` work on
 * a worker thread while `Load` looks in on it once a frame; the two share one atomic fraction.
 */
#include "platform/local/LocalContentDelivery.h"

#include "engine/async/Waits.h"
#include "engine/scene/Content.h"
#include "engine/scene/Prefab.h"
#include "platform/local/Outages.h"

namespace QuillmereGames::Fernhollow::Platform {

namespace {
std::string PrefabFile(const std::string& package) {
    return package + "/island.yaml";
}

Engine::Task<> Locate(std::string package) {
    co_await Engine::NextFrame();
    if (Outages::IsDown(Outage::Content))
        throw Engine::Error("The content package '" + package + "' cannot be reached.");
    if (!Engine::Content::Current().Exists(PrefabFile(package)))
        throw Engine::Error("The content package '" + package + "' is not installed.");
}

std::vector<std::string> DocumentsOf(const std::string& package) {
    const auto& root = Engine::Content::Current().Folder();
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / package))
        if (entry.path().extension() == ".yaml")
            files.push_back(entry.path().lexically_relative(root));
    return files;
}

/// Parsing takes most of the time, so the files are parsed one by one to have something to count.
Engine::Task<std::shared_ptr<Engine::Prefab>> Read(std::string package, std::shared_ptr<std::atomic<float>> fraction) {
    co_await Engine::SwitchToWorker();
    const auto files = DocumentsOf(package);
    // The extra one in the divisor stands for building the prefab below: with four files the
    // fraction goes 0.2, 0.4, 0.6, 0.8, and only `Load` reports 1.
    for (std::size_t done = 1; const std::string& file : files) {
        Engine::Content::Current().Document(file);
        *fraction = static_cast<float>(done++) / static_cast<float>(files.size() + 1);
    }
    co_return Engine::Prefab::FromFile(PrefabFile(package));
}
} // namespace

Engine::Task<std::int64_t> LocalContentDelivery::DownloadSize(std::string package) {
    co_await Locate(package);
    co_return 0;
}

Engine::Task<std::shared_ptr<Engine::Prefab>> LocalContentDelivery::Load(std::string package, ProgressSink progress) {
    const auto report = [&](float fraction) { progress ? progress(fraction) : void(); };
    // Comes before the look into `loaded`, so during an outage even a package in memory fails to
    // load.
    co_await Locate(package);
    if (!loaded.contains(package)) {
        const auto fraction = std::make_shared<std::atomic<float>>(0);
        const auto reading = Read(package, fraction);
        while (!reading.IsDone()) {
            report(*fraction);
            co_await Engine::NextFrame();
        }
        loaded.emplace(package, reading.Result());
    }
    report(1);
    co_return loaded.at(package);
}

} // namespace QuillmereGames::Fernhollow::Platform
