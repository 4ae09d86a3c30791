#pragma once

#include "engine/async/Task.h"

namespace QuillmereGames::Fernhollow::Initialization {

/// Brings up the services platform, once.
class GamingServicesInitializer {
public:
    static constexpr const char* ENVIRONMENT = "production";

    static bool Initialized();
    static Engine::Task<> Init();

private:
    bool initialized = false;
};

} // namespace QuillmereGames::Fernhollow::Initialization
