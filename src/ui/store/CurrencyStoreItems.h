#pragma once

#include "foundations/BigNumber.h"
#include "ui/store/StoreItem.h"

namespace QuillmereGames::Fernhollow::Engine {
class Label;
}

namespace QuillmereGames::Fernhollow::UserInterface {

/// Sells the income of a span of time for crystals.
class BuyCoinsStoreItem : public StoreItem {
public:
    static void Describe(Engine::Fields<BuyCoinsStoreItem>& fields);
    static BigNumber CalculateAmountFromHours(int minutes);

    void Purchase();

private:
    void Awake() override;
    void Refresh() override;

    int _minutes = 0;
    int _price = 0;
    std::string _hoursText;
    Engine::Ref<Engine::Label> _amountText;
    Engine::Ref<Engine::Button> _purchaseButton;
};

/// Sells a pack of crystals. The card hides itself when the store lacks its product.
class BuyCrystalsStoreItem : public PaidStoreItem {
public:
    static void Describe(Engine::Fields<BuyCrystalsStoreItem>& fields);

private:
    std::string ProductId() const override { return _iapId; }
    void ShowPrice(const std::optional<std::string>& price) override;
    void ApplyRewards() override;

    Engine::Ref<Engine::Label> _amountText, _priceText;
    int _amount = 0;
    std::string _iapId;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
