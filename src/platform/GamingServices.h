#pragma once

#include "engine/async/Task.h"

#include <string>

namespace QuillmereGames::Fernhollow::Platform {

/// The services platform, which must be up before the store.
class GamingServices {
public:
    virtual ~GamingServices() = default;

    virtual Engine::Task<> Initialize(std::string environment) = 0;
};

} // namespace QuillmereGames::Fernhollow::Platform
