/*
 * Starts the gaming services and notes the success in an object kept per game.
 */
#include "services/purchases/GamingServicesInitializer.h"

#include "engine/base/Services.h"
#include "platform/GamingServices.h"

namespace QuillmereGames::Fernhollow::Initialization {

bool GamingServicesInitializer::Initialized() {
    return Engine::GameLocal<GamingServicesInitializer>().initialized;
}

Engine::Task<> GamingServicesInitializer::Init() {
    if (Initialized())
        co_return;
    co_await Engine::Service<Platform::GamingServices>().Initialize(ENVIRONMENT);
    // Set after the start has returned, so one that throws leaves the flag false and can be tried
    // again.
    Engine::GameLocal<GamingServicesInitializer>().initialized = true;
}

} // namespace QuillmereGames::Fernhollow::Initialization
