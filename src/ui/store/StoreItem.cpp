/*
 * Gives the store's cards their redraw while the store is on show, and gives paid cards the whole
 * sale from price lookup to saved reward. Setup waits for the economy and the store, because
 * rewards need the first and prices the second. Bought by a tap or kept from earlier, a purchase
 * ends in Grant.
 */
#include "ui/store/StoreItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "foundations/Logger.h"
#include "model/state/RuntimeData.h"
#include "services/purchases/IAPManager.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Purchasing::IAPManager;

void StoreItem::Describe(Engine::Fields<StoreItem>& fields) {
    FIELDS(_fadePurchaseFactor, _fadePurchaseSpeed);
}

void StoreItem::Update(float) {
    if (IsOnCurrentScreen(*this) && EconomyIsReady())
        Refresh();
}

void PaidStoreItem::Describe(Engine::Fields<PaidStoreItem>& fields) {
    fields.Inherit<StoreItem>();
    FIELDS(_purchaseButton);
}

Engine::Task<> PaidStoreItem::Initialize() {
    co_await Engine::WaitUntil([] { return EconomyIsReady() && IAPManager::Instance().Initialized(); });
    auto& store = IAPManager::Instance();
    const auto* product = store.GetProduct(ProductId());
    ShowPrice(product ? std::optional(product->localizedPrice) : std::nullopt);
    _purchaseButton->OnClick.AddListener(this, &PaidStoreItem::Purchase);

    // Listening starts before the direct call, which picks up whatever was kept before there was a
    // listener.
    store.PurchaseKept.AddListener(this, [this] { GrantKeptPurchases(); });
    GrantKeptPurchases();
}

void PaidStoreItem::GrantKeptPurchases() {
    // Each successful claim stands for one purchase, so two kept ones grant the rewards twice.
    while (IAPManager::Instance().ClaimKeptPurchase(ProductId()))
        Grant();
}

Engine::Task<> PaidStoreItem::Purchase() {
    if (!IsOnSale())
        co_return;
    AnimatePurchase();
    _purchaseButton->SetInteractable(false);
    try {
        co_await IAPManager::Instance().Buy(ProductId());
        // Reached only when Buy has not thrown.
        Grant();
    } catch (...) {
        Logger::LogExceptionOnMainThread(std::current_exception(), "Purchase failed " + ProductId());
    }
    _purchaseButton->SetInteractable(true);
}

void PaidStoreItem::Grant() {
    // The rewards go in before the save starts, so that the save includes them.
    ApplyRewards();
    Runtime::RuntimeData::Instance().Save().Forget();
}

} // namespace QuillmereGames::Fernhollow::UserInterface
