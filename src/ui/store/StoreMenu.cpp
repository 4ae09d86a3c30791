/*
 * Keeps the store popup in step with its offers. Once the economy is ready, each update switches
 * the two offer cards on or off and sets the tab's badge, and the first such update also starts
 * the daily offer. The static methods need no open menu.
 */
#include "ui/store/StoreMenu.h"

#include "engine/scene/Fields.h"
#include "model/economy/StoreOffers.h"
#include "model/state/RuntimeData.h"
#include "ui/framework/FadeChildrenWidget.h"
#include "ui/framework/NavigationItem.h"
#include "ui/store/OfferStoreItems.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Purchasing::DailyOffer;
using Purchasing::StarterPack;

COMPONENT(StoreMenu);

void StoreMenu::Describe(Engine::Fields<StoreMenu>& fields) {
    fields.Inherit<AnimatedPopupMenu>();
    FIELDS(_storeNavigation, _childWidgets, _dailyOffer, _starterPack);
}

bool StoreMenu::IsStarterPackAvailable() {
    return StarterPack::IsActive();
}

void StoreMenu::StartStarterPack() {
    StarterPackStoreItem::StartStarterPack();
}

bool StoreMenu::ShowNavigation() {
    const auto& purchases = Runtime::RuntimeData::Instance().Purchases();
    // One open matter is enough for the badge: an unfinished social reward or either running
    // offer.
    return !purchases.FacebookClaimed || !purchases.FacebookOpened || DailyOffer::IsActive() || StarterPack::IsActive();
}

void StoreMenu::Show() {
    AnimatedPopupMenu::Show();
    // The starter pack may have begun in this very frame.
    Update(0);
    _childWidgets->SetShow(true);
}

void StoreMenu::Hide() {
    AnimatedPopupMenu::Hide();
    _childWidgets->SetShow(false);
}

void StoreMenu::Update(float) {
    if (!EconomyIsReady())
        return;
    // The exchange lets this through once per menu, and the return above keeps it from being used
    // up before the economy is ready.
    if (!std::exchange(initialized, true))
        DailyOffer::Start();
    _dailyOffer->SetActive(DailyOffer::IsActive());
    _starterPack->SetActive(StarterPack::IsActive());
    _storeNavigation->SetNotificationActive(ShowNavigation());
}

} // namespace QuillmereGames::Fernhollow::UserInterface
