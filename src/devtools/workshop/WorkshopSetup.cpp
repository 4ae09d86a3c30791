/*
 * Brings up the services and then the windows behind a loading panel. `Run` waits for
 * `StartServices` and for the economy, lifts the income to a minimum, initialises the windows and
 * only then invokes `OnReady`. The actions work on the same cash currency and on the stored
 * upgrade levels, so they need the economy and the design to be loaded. Those that raise a level
 * feed the offline rows again through `SupplyNextLevels`.
 */
#include "devtools/workshop/WorkshopSetup.h"

#include "analytics/AnalyticsManager.h"
#include "analytics/RemoteConfig.h"
#include "engine/async/Waits.h"
#include "engine/scene/Fields.h"
#include "model/design/GameDesign.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"
#include "model/economy/Upgrade.h"
#include "model/state/RuntimeData.h"
#include "services/ads/AdsManager.h"
#include "services/auth/AuthenticationManager.h"
#include "services/purchases/GamingServicesInitializer.h"
#include "services/purchases/IAPManager.h"
#include "ui/framework/ScreenHelpers.h"
#include "ui/framework/UILoadingPanel.h"
#include "ui/framework/UIPopup.h"
#include "ui/legacy/OfflineLimitDisplays.h"
#include "ui/legacy/OfflineUpgradeRows.h"
#include "ui/legacy/TimeWarpWindows.h"
#include "ui/legacy/UIOfflineEarnings.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::DevTools {

using Advertisement::AdsManager;
using Gameplay::GameDesign;
using Gameplay::Upgrade;

namespace {
const Currencies::Currency& Cash() {
    return Currencies::CurrencyController::Instance().Cash();
}

// Includes inactive objects, so that windows which are still hidden get initialised as well.
template <class T>
std::vector<T*> Every() {
    return Engine::Scene::FindAll<T>(Engine::Search::IncludeInactive);
}
} // namespace

COMPONENT(WorkshopSetup);

void WorkshopSetup::Describe(Engine::Fields<WorkshopSetup>& fields) {
    FIELDS(_loadingPanel, _popup, _offlineEarnings, _offlineTimeRow, _offlineRateRow, _leastIncome, OnReady);
    ACTIONS(PayTimeWarp, RaiseOfflineTime, RaiseOfflineRate, OpenOfflineEarnings, ShowMessage);
}

Engine::Task<> WorkshopSetup::Run() {
    _loadingPanel->ShowGeneralLoading();
    co_await StartServices();

    _loadingPanel->SetProgress(0.5f, true);
    _loadingPanel->ShowContentLoading();
    // Nothing in this class loads the economy, so there is no task to await, only a condition to
    // watch. Until it holds, the loading panel stays up and `OnReady` is not invoked.
    co_await Engine::WaitUntil(UserInterface::EconomyIsReady);

    // Takes the larger value, so a higher income is kept: with a minimum of 100, a production of
    // 40 becomes 100 and one of 250 stays.
    Cash().SetBaseProduction(std::max(Cash().BaseProduction(), BigNumber(_leastIncome)));
    InitWindows();
    OnReady.Invoke();
    _loadingPanel->SetProgress(1, true);
    _loadingPanel->HideAllLoadingAfterDelay();
}

Engine::Task<> WorkshopSetup::StartServices() {
    // The keys belong to `AdsManager`, which starts only after the remote config has been given
    // these defaults.
    const Database::RemoteConfig::Defaults defaults = {{AdsManager::INTERSTITIAL_INTERVAL_PROPERTY, 0},
                                                       {AdsManager::ADS_REMOVE_PROMPT_FREQUENCY_PROPERTY, 0}};
    // Each service is awaited before the next one starts. An exception from one leaves the later
    // ones unstarted and ends `Run` before it touches the windows.
    co_await Initialization::GamingServicesInitializer::Init();
    co_await Analytics::AnalyticsManager::Instance().Init();
    co_await Database::RemoteConfig::Instance().Init(defaults);
    co_await Authentication::AuthenticationManager::Instance().Init();
    co_await AdsManager::Instance().Init();
    co_await Purchasing::IAPManager::Instance().Init();
}

void WorkshopSetup::InitWindows() {
    for (auto* warp : Every<TimeWarpOffer>())
        warp->Init(Cash());
    for (auto* display : Every<UIMaxCurrencyOfflineTime>())
        display->SetCurrency(Cash());
    for (auto* display : Every<UIMaxCurrencyOfflineProduction>())
        display->SetCurrency(Cash());
    _offlineEarnings->Init();
    _offlineTimeRow->Init(Cash());
    _offlineRateRow->Init(Cash());
    SupplyNextLevels();
}

void WorkshopSetup::SupplyNextLevels() {
    const auto& times = GameDesign::OFFLINE_CASH_TIME();
    // The completed case comes first, so that the table is read at `NextLevel` only while there is
    // a next level. Otherwise the row gets the next level's value and price, followed by the
    // current level's value to compare with.
    if (const auto time = Upgrade::OfOfflineTime(); time.Completed())
        _offlineTimeRow->ClearNextLevel();
    else
        _offlineTimeRow->SetData({times[time.NextLevel()].span, time.NextPrice().ToBigInteger()},
                                 times[time.Level()].span);

    const auto& rates = GameDesign::OFFLINE_CASH_FRACTION();
    if (const auto rate = Upgrade::OfOfflineRate(); rate.Completed())
        _offlineRateRow->ClearNextLevel();
    else
        _offlineRateRow->SetData({rates[rate.NextLevel()].fraction, rate.NextPrice().ToBigInteger()},
                                 rates[rate.Level()].fraction);
}

void WorkshopSetup::RaiseOfflineTime() {
    // Only the level changes; no cash is taken. It is written before `SupplyNextLevels`, which
    // asks for the upgrade afresh and so has to find the new level in place.
    Runtime::RuntimeData::Instance().Levels().OfflineTimeLevel = Upgrade::OfOfflineTime().NextLevel();
    SupplyNextLevels();
    _offlineTimeRow->Refresh();
}

void WorkshopSetup::RaiseOfflineRate() {
    Runtime::RuntimeData::Instance().Levels().OfflineProductionLevel = Upgrade::OfOfflineRate().NextLevel();
    SupplyNextLevels();
}

void WorkshopSetup::PayTimeWarp(int seconds) {
    Cash().Add(Production::ProductionHelpers::CalculateTimewarp(Cash(), seconds));
}

void WorkshopSetup::OpenOfflineEarnings() {
    // The list holds cash alone, so the window is offered no other currency.
    _offlineEarnings->OpenOfflineEarningsWindow({&Cash()});
}

void WorkshopSetup::ShowMessage(const std::string& message) {
    _popup->Show(message);
}

} // namespace QuillmereGames::Fernhollow::DevTools
