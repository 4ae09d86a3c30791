#pragma once

#include "ui/framework/ScreenHelpers.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
}

namespace QuillmereGames::Fernhollow::UserInterface {

/// A card of the store.
class StoreItem : public Engine::Component {
public:
    static void Describe(Engine::Fields<StoreItem>& fields);

    void AnimatePurchase() { pulse.Play(*this, _fadePurchaseFactor, _fadePurchaseSpeed); }

protected:
    /// Once per frame while the store is on show.
    virtual void Refresh() {}

private:
    void Update(float) override;

    float _fadePurchaseFactor = 1.03f;
    float _fadePurchaseSpeed = 0.2f;
    Pulse pulse;
};

/// A card that sells a consumable product for money. What is paid for is saved at once, and a purchase that the store
/// delivered while nobody waited for it is granted as soon as the game can take it.
class PaidStoreItem : public StoreItem {
public:
    static void Describe(Engine::Fields<PaidStoreItem>& fields);

    Engine::Task<> Purchase();

protected:
    virtual std::string ProductId() const = 0;

    /// The store's price text, or nothing when it does not sell the product.
    virtual void ShowPrice(const std::optional<std::string>& price) = 0;
    virtual void ApplyRewards() = 0;
    virtual bool IsOnSale() const { return true; }

private:
    void Awake() override { Initialize().Forget(); }
    Engine::Task<> Initialize();
    void GrantKeptPurchases();
    void Grant();

    Engine::Ref<Engine::Button> _purchaseButton;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
