/*
 * Drives the older window for offline earnings and the notification prompt that can follow it.
 * `Init` looks up the services and connects the buttons, and must precede opening or buying.
 * Buying, closing and watching an ad each go to a virtual method, and by default all three end in
 * `CloseOfflineEarningsWindow`. That method is also where the prompt is raised.
 */
#include "ui/legacy/UIOfflineEarnings.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "liveops/notifications/NotificationManager.h"
#include "liveops/seasonpass/SeasonPassManager.h"
#include "model/economy/CrystalsController.h"
#include "platform/Preferences.h"
#include "ui/legacy/OfflineLimitDisplays.h"
#include "ui/legacy/RequireInit.h"
#include "ui/legacy/UIStore.h"
#include "ui/legacy/UIWatchAdButton.h"
#include "world/tutorial/UITutorial.h"

namespace QuillmereGames::Fernhollow {

using Notifications::NotificationManager;

namespace {
constexpr const char* NOTIFICATIONS_ASKED_KEY = "enable_notifications_asked";
}

COMPONENT(UIEnableNotifications);
COMPONENT(UIOfflineEarnings);

void UIEnableNotifications::Describe(Engine::Fields<UIEnableNotifications>& fields) {
    FIELDS(_okBtn);
    ACTIONS(Show, Hide);
}

void UIEnableNotifications::Awake() {
    _okBtn->OnClick.AddListener(this, [this] {
        // Without a notification manager the button still closes the prompt.
        if (const auto* notifications = NotificationManager::Instance())
            notifications->EnableNotifications();
        Hide();
    });
}

void UIOfflineEarnings::Describe(Engine::Fields<UIOfflineEarnings>& fields) {
    FIELDS(offlineEarningsRoot, awayTimeText, buyText, buyButton, closeButton, watchAdButton, buyPrice,
           offlineMaxTimeDisplays, offlineMaxProductionDisplays, enableNotifications);
}

bool UIOfflineEarnings::CanShowEnableNotifications() {
    const auto* notifications = NotificationManager::Instance();
    // True if the player has not been asked before, a manager exists and notifications are off.
    // This only tests; the mark that the question was asked is set on closing.
    return !Engine::Service<Platform::Preferences>().HasKey(NOTIFICATIONS_ASKED_KEY) && notifications &&
           !notifications->NotificationsEnabled();
}

void UIOfflineEarnings::Init() {
    // Repeated calls are allowed: the price text and the references are renewed each time, while
    // the listeners are added on the first call alone.
    buyText->SetText(std::to_string(buyPrice));
    crystalsController = Currencies::CrystalsController::Instance();
    tutorial = Engine::Scene::Find<UITutorial>();
    store = Engine::Scene::Find<UIStore>();

    // A second set of listeners would charge twice for one tap.
    if (std::exchange(initialized, true))
        return;
    buyButton->OnClick.AddListener(this, &UIOfflineEarnings::OnBuyClick);
    closeButton->OnClick.AddListener(this, &UIOfflineEarnings::OnCloseClicked);
    watchAdButton->OnAdWatched.AddListener(this, &UIOfflineEarnings::OnAdWatched);
}

void UIOfflineEarnings::OpenOfflineEarningsWindow(std::vector<const Currencies::Currency*> earnedCurrencies) {
    RequireInit(*this, initialized);
    // A scene without a tutorial counts as one whose tutorial is finished. Closing here has its
    // full effect although the window was never shown: it may raise the prompt, and `Closed`
    // becomes true.
    if ((tutorial && !tutorial->IsFinished()) || SeasonPass::SeasonPassManager::IsSeasonPassUnlocked())
        return CloseOfflineEarningsWindow();
    // The list is taken over, but the currencies in it are not owned and must outlive their use
    // here.
    currencies = std::move(earnedCurrencies);
    offlineEarningsRoot->SetActive(true);
}

void UIOfflineEarnings::CloseOfflineEarningsWindow() {
    offlineEarningsRoot->SetActive(false);
    if (CanShowEnableNotifications()) {
        // Written after the test, which it turns false for good, and before the prompt appears, so
        // the question counts as asked whatever the player answers.
        Engine::Service<Platform::Preferences>().SetInt(NOTIFICATIONS_ASKED_KEY, 1);
        enableNotifications->Show();
    }
    closed = true;
}

void UIOfflineEarnings::OnBuyClick() {
    RequireInit(*this, initialized);
    // The crystals are taken before `OnOfflineBoostBuy` runs, so an override can rely on the
    // payment. If spending fails, this window stays open and the store opens, provided the scene
    // has one.
    if (crystalsController->SpendCrystals(buyPrice, "buy_offline_x4"))
        OnOfflineBoostBuy();
    else if (store)
        store->Open();
}

} // namespace QuillmereGames::Fernhollow
