#pragma once

#include "engine/async/Waits.h"
#include "platform/GamingServices.h"

namespace QuillmereGames::Fernhollow::Platform {

/// On this computer there is no platform to reach, so it is up at the next frame.
class LocalGamingServices : public GamingServices {
public:
    Engine::Task<> Initialize(std::string) override { co_await Engine::NextFrame(); }
};

} // namespace QuillmereGames::Fernhollow::Platform
