#pragma once

#include "engine/async/Task.h"

#include <cstdint>
#include <functional>
#include <string>

namespace QuillmereGames::Fernhollow::Engine {
class Prefab;
}

namespace QuillmereGames::Fernhollow::Platform {

/// Is told fractions from 0 to 1, on the main thread. It may be empty.
using ProgressSink = std::function<void(float)>;

/// Delivers the packages of scene content that are not part of a scene. Each holds one prefab.
class ContentDelivery {
public:
    virtual ~ContentDelivery() = default;

    /// The bytes still to be downloaded before the package can be loaded.
    virtual Engine::Task<std::int64_t> DownloadSize(std::string package) = 0;

    /// Reports its progress once per frame. The package stays loaded until it is released.
    virtual Engine::Task<std::shared_ptr<Engine::Prefab>> Load(std::string package, ProgressSink progress) = 0;
    virtual void Release(const std::string& package) = 0;
};

} // namespace QuillmereGames::Fernhollow::Platform
