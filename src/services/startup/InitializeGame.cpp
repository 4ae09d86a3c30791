/*
 * Runs the start-up steps strictly in order, each through Attempt, which repeats a step until it
 * succeeds. A later step can therefore count on the earlier ones having finished. Any step may run
 * more than once, so each must bear being started again after it failed halfway. The progress is
 * set to 0 at the start, moved by the level step and set to 1 at the end.
 */
#include "services/startup/InitializeGame.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/CrashlyticsManager.h"
#include "analytics/RemoteConfig.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "model/state/RuntimeData.h"
#include "model/state/SaveStore.h"
#include "platform/Settings.h"
#include "services/IScreens.h"
#include "services/ads/AdsManager.h"
#include "services/auth/AccountDeletion.h"
#include "services/auth/AuthenticationManager.h"
#include "services/download/ConstructionDownloader.h"
#include "services/download/IslandDownloadManager.h"
#include "services/purchases/GamingServicesInitializer.h"
#include "services/purchases/IAPManager.h"
#include "ui/framework/LoadingProgress.h"

namespace QuillmereGames::Fernhollow::Initialization {

using Advertisement::AdsManager;
using Download::IslandDownloadManager;
using Engine::Delay;
using Engine::Log;
using Engine::Task;
using Runtime::RuntimeData;

COMPONENT(InitializeGame);

Task<> InitializeGame::Run() {
    IScreens::InScene().ShowLoading();
    IScreens::InScene().SetLoadingProgress(0);

    co_await Attempt(&InitializeGame::InitializeCrashlytics, "Crash reports could not be set up.");
    // Must stay ahead of InitializePurchases. IAPManager::Init waits until this step has set its
    // flag, so in the opposite order the sequence would never get past the store.
    co_await Attempt(&InitializeGame::InitializeGamingServices, "The game services could not start.");
    co_await Attempt(&InitializeGame::InitializeAnalytics, "The game's statistics could not start.");
    co_await Attempt(&InitializeGame::InitializeRemoteConfig, "The game's settings could not be read.");
    co_await Attempt(&InitializeGame::InitializeAuth, "You could not be signed in.");
    co_await Attempt(&InitializeGame::InitializeGameDesign, "The island plans could not be read.");
    co_await Attempt(&InitializeGame::InitializeAdvertisement, "The adverts could not start.");
    co_await Attempt(&InitializeGame::InitializePurchases, "The store could not start.");
    co_await Attempt(&InitializeGame::InitializeRuntimeData, "Your saved game could not be read.");
    co_await Attempt(&InitializeGame::InitializeCurrencies, "Your cash and crystals could not be counted.");
    co_await Attempt(&InitializeGame::InitializeLevel, "The island could not be loaded.");

    IScreens::InScene().SetLoadingProgress(1);
    co_await Delay(1);
    IScreens::InScene().ShowOfflineProduction(true);
}

// Returns only when the step has succeeded; each turn of the loop calls the step afresh. An
// ordinary error in the store step, for example, shows "The store could not start." with
// `nothingDeleted` true, then waits for the player.
Task<> InitializeGame::Attempt(Task<> (InitializeGame::*step)(), std::string whatFails) {
    while (true) {
        // Carried out of the handler because C++ does not allow `co_await` inside a catch block.
        std::exception_ptr failure;
        try {
            co_await (this->*step)();
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
        Log::Exception(failure);
        // The step may have failed on another thread, and the screen is used from here on.
        co_await Engine::SwitchToMainThread();
        bool nothingDeleted = true;
        std::string headline = whatFails;
        try {
            // Thrown again just to sort it by type. An unkept save replaces the headline, and a
            // deletion that waits for the cloud withdraws the assurance that nothing was deleted.
            // The last, empty handler keeps any other error from leaving the loop.
            std::rethrow_exception(failure);
        } catch (const Runtime::UnkeptSaveError&) {
            headline = "Your saved game could not be kept.";
        } catch (const Authentication::AccountDeletion::WaitsForCloudError&) {
            nothingDeleted = false;
        } catch (...) {
        }
        // Holds the sequence here; once the returned task completes, the loop runs the same step
        // again.
        co_await IScreens::InScene().ShowStartFailure(headline, Engine::MessageOf(failure), nothingDeleted);
    }
}

Task<> InitializeGame::InitializeCrashlytics() {
    co_await Analytics::CrashlyticsManager::Instance().Init();
}

Task<> InitializeGame::InitializeGamingServices() {
    co_await GamingServicesInitializer::Init();
}

Task<> InitializeGame::InitializeAnalytics() {
    co_await Analytics::AnalyticsManager::Instance().Init();
    // A version of 2.3 is reported as 2.3.1.
    Analytics::AnalyticsManager::Instance().OnVersion(Engine::Application::Current().Settings().version + ".1");
    Log::Info("Analytics initialized");
}

Task<> InitializeGame::InitializeRemoteConfig() {
    // Three of the defaults are fixed here, while the address of the construction JSON is read
    // from the platform settings.
    const Database::RemoteConfig::Defaults defaults = {
        {AdsManager::INTERSTITIAL_INTERVAL_PROPERTY, 0},
        {AdsManager::ADS_REMOVE_PROMPT_FREQUENCY_PROPERTY, 0},
        {"daily_gift_active", false},
        {ConstructionDownloader::JSON_URL_CONFIG_PROPERTY, Platform::Setting("constructionJsonUrl")}};
    co_await Database::RemoteConfig::Instance().Init(defaults);
    Log::Info("Remote config initialized");
}

Task<> InitializeGame::InitializeAuth() {
    co_await Authentication::AuthenticationManager::Instance().Init();
    Log::Info("Authentication initialized");
}

Task<> InitializeGame::InitializeGameDesign() {
    // Download and CompleteDesign belong to one step, so an error in either of them makes the next
    // try download again.
    const ConstructionResult settings = co_await ConstructionDownloader::Download();
    settings.CompleteDesign();
    Log::Info("Game Design initialized");
}

Task<> InitializeGame::InitializeAdvertisement() {
    co_await AdsManager::Instance().Init();
    Log::Info("ADS initialized");
}

Task<> InitializeGame::InitializePurchases() {
    co_await Purchasing::IAPManager::Instance().Init();
    Log::Info("Purchases initialized");
}

Task<> InitializeGame::InitializeRuntimeData() {
    // Each reason passed to the callback replaces the text of the wait on the screen.
    co_await RuntimeData::Instance().Init([](const std::string& reason) {
        IScreens::InScene().ShowStartWait("Waiting for your saved game from the cloud. " + reason);
    });
    // An empty text ends the wait; LoadingMenu answers it by going back to its ordinary messages.
    IScreens::InScene().ShowStartWait("");
    Log::Info("Runtime data initialized");
}

// If the second controller fails, the next try initialises both of them again.
Task<> InitializeGame::InitializeCurrencies() {
    co_await Currencies::CrystalsController::Instance().Init();
    co_await Currencies::CurrencyController::Instance().Init();
    Log::Info("Currencies initialized");
}

Task<> InitializeGame::InitializeLevel() {
    // Read from the runtime data, which is why this step has to follow InitializeRuntimeData.
    const int island = RuntimeData::Instance().Levels().OpenedBuildSet;
    // Lives in this coroutine's frame, so it outlasts the awaited switch that is given it.
    const UserInterface::LoadingProgress progress([](float value) { IScreens::InScene().SetLoadingProgress(value); });
    co_await Delay(0.5);
    co_await IslandDownloadManager::Instance().SwitchIsland(IslandDownloadManager::PackageName(island), progress);
    Log::Info("Level initialized");
    co_await Delay(0.5);
}

} // namespace QuillmereGames::Fernhollow::Initialization
