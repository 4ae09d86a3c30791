#pragma once

#include "engine/base/TimeSpan.h"
#include "services/IScreens.h"
#include "services/auth/SignInOption.h"
#include "ui/framework/MenuContainer.h"

namespace QuillmereGames::Fernhollow::Authentication {
class AuthenticationManager;
}

namespace QuillmereGames::Fernhollow::CameraControls {
class TutorialOverlay;
}

namespace QuillmereGames::Fernhollow::UserInterface {

class BoostersMenu;
class LoadingMenu;
class Navigation;
class NavigationItem;
class OfflineProductionMenu;
class RateUsMenu;
class SettingsMenu;

/// Decides which screen is shown, and runs the flows that span several: the return after an absence, journeys and
/// account changes behind the loading screen, and the round trips to the store and the remove-ads popup. Asking for a
/// screen that the scene does not have does nothing.
class MainMenusController : public MenuContainer, public IScreens {
public:
    /// An absence up to this long is paid without the popup.
    static const Engine::TimeSpan MinimumOfflineProductionTime;

    static void Describe(Engine::Fields<MainMenusController>& fields);

    /// Null when the scene has none.
    static MainMenusController* Instance();

    void ShowMenu(Engine::Ref<Menu> menu, bool changeSiblingIndex) override;

    void ShowLoading() override;
    void SetLoadingProgress(float value) override;
    Engine::Task<> ShowStartFailure(std::string whatFailed, std::string reason, bool nothingDeleted) override;
    void ShowStartWait(std::string whatIsAwaited) override;
    void ShowBuildMenu();
    void ShowBoosts();
    void ShowTimewarps();
    void ShowPrestige();
    void ShowPrestigeConformation();
    void ShowMap();
    void ShowStore();
    void ShowConsole();
    void ShowSettings();
    void ShowLoginRewards();
    void ShowRoulette();
    void ShowRateUs();

    /// Shows the store; whatever screen is asked for next, `returnMenu` is shown instead.
    void ShowStoreAndReturn(Engine::Ref<Menu> returnMenu, Engine::Ref<NavigationItem> returnNav,
                            bool changeSiblingIndex);

    /// Opens the store if the pack begins with this call.
    void StartStarterPack();

    /// A request that is replaced, or whose popup is left without an answer, is answered as cancelled.
    void ShowRemoveAds(std::function<void()> removeAdsBought, std::function<void()> removeAdsCanceled) override;
    void ReturnFromRemoveAdsMenu(bool isBought);

    /// Settles the absence that is still unpaid, if there is one. During a loading flow it does so afterwards.
    void ShowOfflineProduction(bool showBuildMenuFallback) override;

    /// Opens the console from the eleventh call on.
    void ShowHiddenConsole();

    /// A journey or an account change is under way.
    bool IsLoading() const { return loadingFlows > 0; }

    /// Ends on the loading screen, for the caller to show the next one; a failure ends on the build menu.
    Engine::Task<> SwitchLevel(int id);

    Engine::Task<> SignInAsync(Authentication::SignInOption signInOption);
    Engine::Task<> SignOutAsync();
    Engine::Task<> DeleteAccountAsync();
    void SignIn() { SignInAsync(Authentication::SignInOption::Default).Forget(); }
    void SignOut() { SignOutAsync().Forget(); }
    void DeleteAccount() { DeleteAccountAsync().Forget(); }

private:
    struct Screen {
        Engine::Ref<Menu> menu;
        Engine::Ref<NavigationItem> tab;
        bool changeSiblingIndex = true;
    };

    struct RemoveAdsRequest {
        std::function<void()> bought, canceled;
    };

    void Start() override;
    void Update(float) override;
    void OnApplicationFocus(bool focused) override;

    void Open(const Screen& screen);
    void CancelRemoveAdsRequest();
    Engine::Task<> RunAccountFlow(std::function<Engine::Task<>(Authentication::AuthenticationManager&)> operation);

    Engine::Ref<LoadingMenu> _loadingMenu;
    Engine::Ref<OfflineProductionMenu> _offlineProductionMenu;
    Engine::Ref<Menu> _buildMenu, _prestigeMenu, _prestigeConformationMenu, _mapMenu, _consoleMenu, _storeMenu,
        _removeAdsMenu, _loginRewardsMenu, _rouletteMenu;
    Engine::Ref<BoostersMenu> _boostersMenu;
    Engine::Ref<SettingsMenu> _settingsMenu;
    Engine::Ref<RateUsMenu> _rateUsMenu;
    Engine::Ref<CameraControls::TutorialOverlay> _tutorialOverlay;
    Engine::Ref<Navigation> _navigation;
    Engine::Ref<NavigationItem> _storeTab, _mapTab, _buildTab, _consoleTab, _rewardsTab;

    std::optional<Screen> returnFromStore;
    std::optional<RemoveAdsRequest> removeAdsRequest;
    int consoleTaps = 0;
    int loadingFlows = 0;
    bool playHasBegun = false;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
