#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace QuillmereGames::Fernhollow::Currencies {
class CrystalsController;
class Currency;
} // namespace QuillmereGames::Fernhollow::Currencies

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow {

class UIMaxCurrencyOfflineProduction;
class UIMaxCurrencyOfflineTime;
class UIStore;
class UITutorial;
class UIWatchAdButton;

/// Asks the player to switch notifications on.
class UIEnableNotifications : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIEnableNotifications>& fields);

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

private:
    void Awake() override;

    Engine::Ref<Engine::Button> _okBtn;
};

/// The older offline-earnings window. It credits nothing itself: every choice in it only closes it, unless a subclass
/// says otherwise. The player's scene uses `OfflineProductionMenu` instead.
class UIOfflineEarnings : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIOfflineEarnings>& fields);
    /// The prompt shows at most once per installation.
    static bool CanShowEnableNotifications();

    virtual void Init();
    /// During the older tutorial, and once the season pass is unlocked, it closes at once instead.
    void OpenOfflineEarningsWindow(std::vector<const Currencies::Currency*> earnedCurrencies);
    void CloseOfflineEarningsWindow();
    /// True from the first close on.
    bool Closed() const { return closed; }
    /// Does nothing: the texts stay as they were authored.
    void UpdateVisuals() {}

    void OnBuyClick();
    virtual void OnAdWatched() { CloseOfflineEarningsWindow(); }
    virtual void OnOfflineBoostBuy() { CloseOfflineEarningsWindow(); }
    virtual void OnCloseClicked() { CloseOfflineEarningsWindow(); }

private:
    Engine::Ref<Engine::SceneObject> offlineEarningsRoot;
    Engine::Ref<Engine::Label> awayTimeText, buyText;
    Engine::Ref<Engine::Button> buyButton, closeButton;
    Engine::Ref<UIWatchAdButton> watchAdButton;
    int buyPrice = 0;
    std::vector<Engine::Ref<UIMaxCurrencyOfflineTime>> offlineMaxTimeDisplays;
    std::vector<Engine::Ref<UIMaxCurrencyOfflineProduction>> offlineMaxProductionDisplays;
    Engine::Ref<UIEnableNotifications> enableNotifications;

    Engine::Ref<Currencies::CrystalsController> crystalsController;
    Engine::Ref<UITutorial> tutorial;
    Engine::Ref<UIStore> store;
    std::vector<const Currencies::Currency*> currencies;
    bool initialized = false;
    bool closed = false;
};

} // namespace QuillmereGames::Fernhollow
