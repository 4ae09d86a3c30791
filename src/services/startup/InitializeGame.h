#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Initialization {

/// Brings the game from the first frame to play: every service and the model, one after another, behind the loading
/// screen. A step that fails holds the sequence there: the reason goes to the log and to the loading screen, and the
/// step runs again when the player asks.
class InitializeGame : public Engine::Component {
private:
    void Start() override { Run().Forget(); }
    Engine::Task<> Run();
    /// `whatFails` tells the player, in a sentence, what it is that could not be done.
    Engine::Task<> Attempt(Engine::Task<> (InitializeGame::*step)(), std::string whatFails);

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
