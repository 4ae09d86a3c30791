/*
 * Runs the popup that sells the removal of ads and reports the outcome to MainMenusController as
 * one bool. Setup waits for the save and the store before it wires any button, so earlier taps do
 * nothing. While a purchase is pending, the buying flag blocks both a second purchase and closing.
 * The outcome is reported only if this popup is still the current screen.
 */
#include "ui/store/RemoveAdsMenu.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/state/RuntimeData.h"
#include "services/purchases/IAPManager.h"
#include "ui/framework/FadeChildrenWidget.h"
#include "ui/framework/MainMenusController.h"
#include "ui/framework/ScreenHelpers.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Purchasing::IAPManager;
using Runtime::RuntimeData;

COMPONENT(RemoveAdsMenu);

void RemoveAdsMenu::Describe(Engine::Fields<RemoveAdsMenu>& fields) {
    fields.Inherit<AnimatedPopupMenu>();
    FIELDS(_productId, _closeButtons, _purchaseButton, _priceText, _windowFade);
}

Engine::Task<> RemoveAdsMenu::Initialize() {
    co_await Engine::WaitUntil(
        [] { return RuntimeData::Instance().Initialized() && IAPManager::Instance().Initialized(); });
    for (const auto& button : _closeButtons)
        button->OnClick.AddListener(this, &RemoveAdsMenu::OnCloseClicked);
    _purchaseButton->OnClick.AddListener(this, &RemoveAdsMenu::OnAdsRemovePurchaseClicked);

    const auto* product = IAPManager::Instance().GetProduct(_productId);
    // Without a product there is nothing to buy, but the close buttons are already wired, so the
    // player can still leave.
    _purchaseButton->SetInteractable(product != nullptr);
    if (product)
        _priceText->SetText("Yes " + product->localizedPrice);
    else
        Engine::Log::Error("Product with id " + _productId + " doesn't exist");
}

void RemoveAdsMenu::Show() {
    AnimatedPopupMenu::Show();
    _windowFade->SetShow(true);
}

void RemoveAdsMenu::Hide() {
    AnimatedPopupMenu::Hide();
    _windowFade->SetShow(false);
}

void RemoveAdsMenu::OnCloseClicked() {
    // A second tap, while the popup fades, must not close the screen that has followed it.
    if (!buying && IsOnCurrentScreen(*this))
        MainMenusController::Instance()->ReturnFromRemoveAdsMenu(false);
}

Engine::Task<> RemoveAdsMenu::OnAdsRemovePurchaseClicked() {
    // The screen is tested first, so the flag is set only by a tap that counts. The other way
    // round, a tap on a fading popup would leave buying set and block the close buttons for good.
    if (!IsOnCurrentScreen(*this) || std::exchange(buying, true))
        co_return;
    bool bought = true;
    try {
        co_await IAPManager::Instance().Buy(_productId);
        // Skipped when Buy throws. The save is started but not awaited, so the popup closes
        // without waiting for it.
        RuntimeData::Instance().Save().Forget();
    } catch (...) {
        bought = false;
    }
    // Reached after success and failure alike. If it stayed set, the popup could be neither closed
    // nor used again.
    buying = false;
    if (IsOnCurrentScreen(*this))
        MainMenusController::Instance()->ReturnFromRemoveAdsMenu(bought);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
