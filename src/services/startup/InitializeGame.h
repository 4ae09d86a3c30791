#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Initialization {

/// Brings the game from the first frame to play: every service and the model, one after another, behind the loading
/// screen. A step that fails ends the sequence there, with the loading screen still shown and the reason in the log.
class InitializeGame : public Engine::Component {
private:
    void Start() override { Run().Forget(); }
    Engine::Task<> Run();

    Engine::Task<> InitializeCrashlytics();
    Engine::Task<> InitializeGamingServices();
    Engine::Task<> InitializeAnalytics();
    Engine::Task<> InitializeRemoteConfig();
    Engine::Task<> InitializeAuth();
    Engine::Task<> InitializeGameDesign();
    Engine::Task<> InitializeAdvertisement();
    Engine::Task<> InitializePurchases();
    Engine::Task<> InitializeRuntimeData();
    Engine::Task<> InitializeCurrencies();
    Engine::Task<> InitializeLevel();
};

} // namespace QuillmereGames::Fernhollow::Initialization
