#pragma once

#include "platform/ContentDelivery.h"

#include <map>

namespace QuillmereGames::Fernhollow::Platform {

/// Delivers packages that are installed with the game. A package is a folder of content, such as "islands/level_0",
/// and its prefab is the `island.yaml` in it.
class LocalContentDelivery : public ContentDelivery {
public:
    Engine::Task<std::int64_t> DownloadSize(std::string package) override;
    Engine::Task<std::shared_ptr<Engine::Prefab>> Load(std::string package, ProgressSink progress) override;
    void Release(const std::string& package) override { loaded.erase(package); }

private:
    std::map<std::string, std::shared_ptr<Engine::Prefab>> loaded;
};

} // namespace QuillmereGames::Fernhollow::Platform
