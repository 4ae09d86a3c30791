#include "services/startup/InitializeGame.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/CrashlyticsManager.h"
#include "analytics/RemoteConfig.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "model/state/RuntimeData.h"
#include "platform/Settings.h"
#include "services/IScreens.h"
#include "services/ads/AdsManager.h"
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

    co_await InitializeCrashlytics();
    co_await InitializeGamingServices();
    co_await InitializeAnalytics();
    co_await InitializeRemoteConfig();
    co_await InitializeAuth();
    co_await InitializeGameDesign();
    co_await InitializeAdvertisement();
    co_await InitializePurchases();
    co_await InitializeRuntimeData();
    co_await InitializeCurrencies();
    co_await InitializeLevel();

    IScreens::InScene().SetLoadingProgress(1);
    co_await Delay(1);
    IScreens::InScene().ShowOfflineProduction(true);
}

Task<> InitializeGame::InitializeCrashlytics() {
    co_await Analytics::CrashlyticsManager::Instance().Init();
}

Task<> InitializeGame::InitializeGamingServices() {
    co_await GamingServicesInitializer::Init();
}

Task<> InitializeGame::InitializeAnalytics() {
    co_await Analytics::AnalyticsManager::Instance().Init();
    Analytics::AnalyticsManager::Instance().OnVersion(Engine::Application::Current().Settings().version + ".1");
    Log::Info("Analytics initialized");
}

Task<> InitializeGame::InitializeRemoteConfig() {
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
    co_await RuntimeData::Instance().Init();
    Log::Info("Runtime data initialized");
}

Task<> InitializeGame::InitializeCurrencies() {
    co_await Currencies::CrystalsController::Instance().Init();
    co_await Currencies::CurrencyController::Instance().Init();
    Log::Info("Currencies initialized");
}

Task<> InitializeGame::InitializeLevel() {
    const int island = RuntimeData::Instance().Levels().OpenedBuildSet;
    const UserInterface::LoadingProgress progress([](float value) { IScreens::InScene().SetLoadingProgress(value); });
    co_await Delay(0.5);
    co_await IslandDownloadManager::Instance().SwitchIsland(IslandDownloadManager::PackageName(island), progress);
    Log::Info("Level initialized");
    co_await Delay(0.5);
}

} // namespace QuillmereGames::Fernhollow::Initialization
