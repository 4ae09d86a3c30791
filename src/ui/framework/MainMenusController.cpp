/*
 * Turns requests for a screen into one current menu and one highlighted tab, and runs the longer
 * flows around them. A request goes through Open, which lights the tab, and then ShowMenu, which
 * may swap in the screen owed after a store visit. Loading flows count themselves in loadingFlows;
 * while it is above zero ShowOfflineProduction puts the absence off, and Update picks it up on a
 * later frame. Update also answers a remove-ads request whose popup has been left. Until the first
 * ShowOfflineProduction call sets playHasBegun, neither Update nor a regained focus looks for
 * absences.
 */
#include "ui/framework/MainMenusController.h"

#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "model/economy/OfflineEarnings.h"
#include "model/state/RuntimeData.h"
#include "services/auth/AuthenticationManager.h"
#include "services/download/IslandDownloadManager.h"
#include "ui/framework/AnimatedPopupMenu.h"
#include "ui/framework/LoadingMenu.h"
#include "ui/framework/Navigation.h"
#include "ui/framework/NavigationItem.h"
#include "ui/screens/OfflineProductionMenu.h"
#include "ui/screens/RateUsMenu.h"
#include "ui/screens/SettingsMenu.h"
#include "ui/screens/boosters/BoostersMenu.h"
#include "ui/store/StoreMenu.h"
#include "world/tutorial/TutorialOverlay.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Authentication::AuthenticationManager;
using Download::IslandDownloadManager;
using Engine::Task;

namespace {
constexpr int TAPS_BEFORE_CONSOLE = 10;

/// Lets the loading screen cover the old island before it goes, and its bar fill up afterwards.
constexpr double SWITCH_PAUSE = 0.5;
} // namespace

const Engine::TimeSpan MainMenusController::MinimumOfflineProductionTime = Engine::TimeSpan::FromMinutes(5);

COMPONENT(MainMenusController);

void MainMenusController::Describe(Engine::Fields<MainMenusController>& fields) {
    fields.Inherit<MenuContainer>();
    FIELDS(_loadingMenu, _offlineProductionMenu, _buildMenu, _prestigeMenu, _prestigeConformationMenu, _mapMenu,
           _consoleMenu, _settingsMenu, _rateUsMenu, _storeMenu, _removeAdsMenu, _loginRewardsMenu, _rouletteMenu);
    FIELDS(_boostersMenu, _tutorialOverlay, _navigation, _storeTab, _mapTab, _buildTab, _consoleTab, _rewardsTab);
    ACTIONS(ShowBuildMenu, ShowBoosts, ShowTimewarps, ShowPrestige, ShowPrestigeConformation, ShowMap, ShowStore,
            ShowConsole, ShowSettings, ShowLoginRewards, ShowRoulette, ShowHiddenConsole);
}

MainMenusController* MainMenusController::Instance() {
    return Engine::Scene::FindCached<MainMenusController>();
}

void MainMenusController::Start() {
    // Stays hidden until ShowHiddenConsole has been called often enough to bring it back.
    if (_consoleTab)
        _consoleTab->Object().SetActive(false);
    if (_settingsMenu) {
        _settingsMenu->OnLogIn.AddListener(this, &MainMenusController::SignIn);
        _settingsMenu->OnLogOut.AddListener(this, &MainMenusController::SignOut);
        _settingsMenu->OnDeleteAccount.AddListener(this, &MainMenusController::DeleteAccount);
    }
    // Makes the loading screen current, so that the next screen hides it: ShowMenu hides nothing
    // but the current menu.
    ShowLoading();
}

void MainMenusController::Update(float) {
    // Nobody reports that the popup was left, so a change of the current menu is what reveals it.
    if (removeAdsRequest && Current() != _removeAdsMenu)
        CancelRemoveAdsRequest();
    // An absence may have begun during a loading flow, or while the popup was offering an earlier one.
    if (playHasBegun && !_offlineProductionMenu->OnHold() && Runtime::RuntimeData::Instance().UnpaidAbsence())
        ShowOfflineProduction(false);
}

void MainMenusController::OnApplicationFocus(bool focused) {
    // Until start-up has settled the first absence, any other is part of that one.
    if (focused && playHasBegun)
        ShowOfflineProduction(false);
}

void MainMenusController::ShowMenu(Engine::Ref<Menu> menu, bool changeSiblingIndex) {
    // The return is taken out before it is used, so it redirects a single request. After
    // ShowStoreAndReturn with the map, a tap on the build tab opens the map, and the next tap on
    // it opens the build menu. Open has by then lit the tab that was asked for, hence the second
    // SetActive.
    if (const auto back = std::exchange(returnFromStore, std::nullopt)) {
        _navigation->SetActive(back->tab);
        MenuContainer::ShowMenu(back->menu, back->changeSiblingIndex);
    } else {
        MenuContainer::ShowMenu(menu, changeSiblingIndex);
    }
}

void MainMenusController::Open(const Screen& screen) {
    if (!screen.menu)
        return;
    // Goes before ShowMenu, which may light another tab for a pending return. A null tab, as
    // popups pass, leaves no tab lit.
    _navigation->SetActive(screen.tab);
    ShowMenu(screen.menu, screen.changeSiblingIndex);
}

// The screens of the tabs take turns under the HUD and the tab bar; every popup stays in its place above them, so
// that its scrim dims the whole window.
// clang-format off
void MainMenusController::ShowLoading()              { Open({_loadingMenu, nullptr, false}); }
void MainMenusController::ShowBuildMenu()            { Open({_buildMenu, _buildTab}); }
void MainMenusController::ShowPrestige()             { Open({_prestigeMenu, nullptr, false}); }
void MainMenusController::ShowPrestigeConformation() { Open({_prestigeConformationMenu, nullptr, false}); }
void MainMenusController::ShowMap()                  { Open({_mapMenu, _mapTab}); }
void MainMenusController::ShowStore()                { Open({_storeMenu, _storeTab}); }
void MainMenusController::ShowConsole()              { Open({_consoleMenu, _consoleTab, false}); }
void MainMenusController::ShowSettings()             { Open({_settingsMenu, nullptr, false}); }
void MainMenusController::ShowLoginRewards()         { Open({_loginRewardsMenu, _rewardsTab, false}); }
void MainMenusController::ShowRoulette()             { Open({_rouletteMenu, nullptr, false}); }
// clang-format on

void MainMenusController::ShowRateUs() {
    if (_rateUsMenu && _rateUsMenu->HasStepToShow())
        Open({_rateUsMenu, nullptr, false});
}

void MainMenusController::ShowBoosts() {
    Open({_boostersMenu, nullptr, false});
    // Runs even if the menu was already current, in which case Open has not shown it anew.
    _boostersMenu->ShowBoosts();
}

void MainMenusController::ShowTimewarps() {
    Open({_boostersMenu, nullptr, false});
    _boostersMenu->ShowTimewarps();
}

Task<> MainMenusController::ShowStartFailure(std::string whatFailed, std::string reason, bool nothingDeleted) {
    // The failure panel sits on the loading screen, so that has to be current first. The returned
    // task is the panel's own and completes on "try again".
    ShowLoading();
    return _loadingMenu->ShowFailure(whatFailed, reason, nothingDeleted);
}

void MainMenusController::ShowStartWait(std::string whatIsAwaited) {
    _loadingMenu->ShowWait(whatIsAwaited);
}

void MainMenusController::SetLoadingProgress(float value) {
    // Moves the target that the bar eases toward, so a value of 1 does not fill it at once.
    _loadingMenu->SetProgress(value);
}

void MainMenusController::ShowStoreAndReturn(Engine::Ref<Menu> returnMenu, Engine::Ref<NavigationItem> returnNav,
                                             bool changeSiblingIndex) {
    ShowStore();
    // Set after ShowStore, because ShowStore itself passes through ShowMenu and would use the
    // return up, showing returnMenu in place of the store.
    if (_storeMenu)
        returnFromStore = {returnMenu, returnNav, changeSiblingIndex};
}

void MainMenusController::StartStarterPack() {
    const bool wasAvailable = StoreMenu::IsStarterPackAvailable();
    StoreMenu::StartStarterPack();
    // A pack that was already available before the call does not open the store again.
    if (!wasAvailable && StoreMenu::IsStarterPackAvailable())
        ShowStore();
}

void MainMenusController::ShowRemoveAds(std::function<void()> removeAdsBought,
                                        std::function<void()> removeAdsCanceled) {
    // The earlier requester gets its answer before the new request takes the slot.
    CancelRemoveAdsRequest();
    Open({_removeAdsMenu, nullptr, false});
    removeAdsRequest = {std::move(removeAdsBought), std::move(removeAdsCanceled)};
}

void MainMenusController::ReturnFromRemoveAdsMenu(bool isBought) {
    // Emptied before the screen changes, so Update cannot cancel a request that is being answered,
    // and a callback may place a new one without losing it.
    const auto request = std::exchange(removeAdsRequest, std::nullopt);
    // The answer comes last, because whoever waits for it may open a screen of their own.
    ShowBuildMenu();
    if (request)
        (isBought ? request->bought : request->canceled)();
}

void MainMenusController::CancelRemoveAdsRequest() {
    // Cleared before the call, so a callback that asks again stores its request in an empty slot
    // and cannot be cancelled twice.
    if (const auto request = std::exchange(removeAdsRequest, std::nullopt))
        request->canceled();
}

void MainMenusController::ShowOfflineProduction(bool showBuildMenuFallback) {
    // Set even when the call returns early below, so that Update settles the absence once the
    // loading flow is over.
    playHasBegun = true;
    if (IsLoading() || Current() == _offlineProductionMenu)
        return;

    const auto absence = Production::OfflineEarnings::Unpaid();
    // The comparison is strict: exactly 5 minutes is paid quietly, 5 minutes and a second is
    // offered. While the tutorial blocks input, a longer absence is paid quietly too.
    const bool worthOffering = absence && absence->Length() > MinimumOfflineProductionTime &&
                               !(_tutorialOverlay && _tutorialOverlay->BlockRaycasts());
    // A popup on hold is reopened even if there is no new absence to offer.
    if (_offlineProductionMenu->OnHold() || worthOffering) {
        Open({_offlineProductionMenu, nullptr, false});
        return;
    }
    if (absence)
        absence->Pay(1);
    // The roulette counts as a popup whatever its class. An open popup is left alone instead of
    // being replaced by the build menu.
    const bool popupIsOpen =
        Current() && (Current() == _rouletteMenu || dynamic_cast<AnimatedPopupMenu*>(Current().Get()));
    if (showBuildMenuFallback && !popupIsOpen)
        ShowBuildMenu();
}

void MainMenusController::ShowHiddenConsole() {
    // The tenth call raises the count from 9 to 10 and returns; the eleventh fails this test and
    // goes on. The count is not reset, so later calls open the console directly.
    if (consoleTaps < TAPS_BEFORE_CONSOLE) {
        ++consoleTaps;
        return;
    }
    if (_consoleTab)
        _consoleTab->Object().SetActive(true);
    ShowConsole();
}

Task<> MainMenusController::SwitchLevel(int id) {
    // A count and not a flag, because RunAccountFlow holds its own share while it awaits this.
    // Finally gives the share back on success and on exceptions alike.
    ++loadingFlows;
    const Engine::Finally ended([this] { --loadingFlows; });
    ShowLoading();
    try {
        co_await Engine::Delay(SWITCH_PAUSE);
        co_await IslandDownloadManager::Instance().SwitchIsland(IslandDownloadManager::PackageName(id),
                                                                [self = Engine::Ref(this)](float value) {
                                                                    if (self)
                                                                        self->SetLoadingProgress(value);
                                                                });
    } catch (...) {
        ShowBuildMenu();
        // Passed on, so an awaiting caller does not go on as if the island had changed.
        throw;
    }
    SetLoadingProgress(1);
    co_await Engine::Delay(SWITCH_PAUSE);
}

Task<> MainMenusController::SignInAsync(Authentication::SignInOption signInOption) {
    // The option is captured by value, since the operation runs after a wait, when this call has
    // already returned.
    return RunAccountFlow([=](AuthenticationManager& accounts) { return accounts.LoginAsync(signInOption); });
}

Task<> MainMenusController::SignOutAsync() {
    return RunAccountFlow(&AuthenticationManager::LogoutAsync);
}

Task<> MainMenusController::DeleteAccountAsync() {
    return RunAccountFlow(&AuthenticationManager::DeleteAccountAsync);
}

// The operation is taken by value so that it lives in the coroutine's frame; a reference could
// dangle once the first co_await suspends.
Task<> MainMenusController::RunAccountFlow(std::function<Task<>(AuthenticationManager&)> operation) {
    ShowLoading();
    co_await Engine::WaitUntil([] { return AuthenticationManager::Instance().Initialized(); });
    if (AuthenticationManager::Instance().Busy())
        co_return;

    // SwitchLevel below takes the count to 2 and back to 1, so IsLoading stays true until this
    // flow ends.
    ++loadingFlows;
    const Engine::Finally ended([this] { --loadingFlows; });
    try {
        co_await operation(AuthenticationManager::Instance());
    } catch (const Engine::OperationCanceled&) {
        // A cancelled operation leaves no message, unlike the failures below.
        ShowBuildMenu();
        throw;
    } catch (const std::exception& failure) {
        // The player goes back to where they asked, and reads there what became of it.
        if (_settingsMenu) {
            ShowSettings();
            _settingsMenu->ShowFailure(failure.what());
        } else {
            ShowBuildMenu();
        }
        throw;
    }
    // The level is read after the operation, which may have changed the state. This stands outside
    // the try: if the switch fails, SwitchLevel has already shown the build menu.
    co_await SwitchLevel(Runtime::RuntimeData::Instance().Levels().OpenedBuildSet);
    ShowBuildMenu();
}

} // namespace QuillmereGames::Fernhollow::UserInterface
