#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "foundations/BigNumber.h"
#include "model/economy/CurrencyShopOffer.h"

namespace QuillmereGames::Fernhollow::Currencies {
class CrystalsController;
class Currency;
} // namespace QuillmereGames::Fernhollow::Currencies

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Image;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UI {

/// A card of the older store that sells one offer.
class UIBuyCurrencyButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIBuyCurrencyButton>& fields);

    void Init(const Currencies::Currency& offeredCurrency, const Currencies::CurrencyShopOffer& offer);
    const BigNumber& Amount() const { return amount; }
    virtual std::string CrystalsSpendDescription() const { return {}; }
    virtual void OnBuyButtonClick();

private:
    void Start() override;
    void Update(float) override;

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Label> _amountText, _costText;
    Engine::Ref<Engine::Button> _buyButton;

    Engine::Ref<Currencies::CrystalsController> crystalsController;
    const Currencies::Currency* currency = nullptr; ///< Null until `Init`.
    int cost = 0;
    BigNumber amount;
};

/// The shelf of such cards.
class UIBuyCurrencyContainer : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIBuyCurrencyContainer>& fields);

    /// Does nothing: each card gets its currency with its offer.
    void SetCurrency(const Currencies::Currency&) {}
    void HideCurrencyButtons();

private:
    std::vector<Engine::Ref<UIBuyCurrencyButton>> _buyCurrencyButtons;
};

/// Gives the card on its object an authored offer of cash.
class CashOfferSetup : public Engine::Component {
public:
    static void Describe(Engine::Fields<CashOfferSetup>& fields);

private:
    void Start() override;

    Currencies::CurrencyShopOffer _offer;
};

} // namespace QuillmereGames::Fernhollow::UI
