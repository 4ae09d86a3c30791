#pragma once

#include "engine/async/CompletionSource.h"
#include "foundations/Singleton.h"
#include "platform/Store.h"

#include <map>

namespace QuillmereGames::Fernhollow::Purchasing {

class PermanentPurchaseHandler;

/// Sells the store's products. A permanent product is applied here, by its handler; a consumable is granted by
/// whoever awaited `Buy`, or later by whoever claims it. Everything runs on the main thread.
class IAPManager : public Core::Singleton<IAPManager> {
public:
    static void Describe(Engine::Fields<IAPManager>& fields);

    bool Initialized() const { return initialized; }
    Engine::Task<> Init();

    /// Completes normally only when the product was paid for and delivered.
    Engine::Task<> Buy(std::string productId);

    /// Null for an unknown id, and before the store is initialised.
    const Platform::Product* GetProduct(const std::string& id) const;

    /// A consumable that the store delivered with no `Buy` waiting is kept on the device. This takes one such purchase
    /// of the product, if there is one; the caller must then grant it.
    bool ClaimKeptPurchase(const std::string& productId);
    Engine::Event<> PurchaseKept;

private:
    void Awake() override;
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(const Platform::Product& purchase);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);

    Engine::Task<> FinalizePurchase(Platform::Product purchase);
    PermanentPurchaseHandler& HandlerOf(const std::string& productId) const;
    Engine::CompletionSource<> CreatePurchaseTaskCompletion(const std::string& productId);
    std::optional<Engine::CompletionSource<>> GetPurchaseTaskCompletion(const std::string& productId) const;
    void DestroyPurchaseTaskCompletion(const std::string& productId);

    std::vector<Engine::Ref<PermanentPurchaseHandler>> _permanentPurchaseHandlers;
    bool initialized = false;
    Engine::CompletionSource<> initCompletion;
    std::map<std::string, Engine::CompletionSource<>> pendingPurchases;
};

} // namespace QuillmereGames::Fernhollow::Purchasing
