#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "foundations/BigNumber.h"

#include <optional>

namespace QuillmereGames::Fernhollow::Currencies {
class Currency;
}

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Image;
class Label;
class Sprite;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow {

class UIWatchAdButton;

/// An older upgrade row. It takes the price of the next level but knows no table of levels: a listener of `OnUpgraded`
/// grants the level and supplies the one after it. Without a next level the row hides itself.
class OfflineUpgradeRow : public Engine::Component {
public:
    static void Describe(Engine::Fields<OfflineUpgradeRow>& fields);

    virtual void Init(const Currencies::Currency& paidCurrency);
    void ClearNextLevel() { nextPrice.reset(); }
    void Refresh();

    Engine::Event<> OnUpgraded;

protected:
    /// A price of zero means a rewarded ad.
    void SetNextPrice(const Engine::BigInteger& price);
    void Upgrade();
    virtual void OnAdWatched() {}

private:
    void Start() override;
    void Update(float) override;
    void Buy();

    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<UIWatchAdButton> watchAdButton;
    Engine::Ref<Engine::Label> priceText;
    Engine::Ref<Engine::Image> currencyIcon;

    const Currencies::Currency* currency = nullptr; ///< Null until `Init`.
    std::optional<BigNumber> nextPrice;
};

/// Raises the share of the income that is earned while away.
class UIIncreaseOfflineEarningsItem : public OfflineUpgradeRow {
public:
    struct Level {
        Engine::Decimal multiplier;
        Engine::BigInteger price;
    };

    static void Describe(Engine::Fields<UIIncreaseOfflineEarningsItem>& fields);

    void Init(const Currencies::Currency& paidCurrency) override;
    void SetData(const Level& next, const Engine::Decimal& current);

private:
    void OnAdWatched() override { Upgrade(); }

    Engine::Ref<Engine::Image> offlineProductionIcon;
    Engine::Ref<Engine::Label> productionText, addedProductionText;
};

/// Lengthens the absence that is paid for. It takes no notice of a watched ad; content can, on the ad button.
class UIIncreaseOfflineTimeItem : public OfflineUpgradeRow {
public:
    struct Level {
        Engine::TimeSpan duration;
        Engine::BigInteger price;
    };

    static void Describe(Engine::Fields<UIIncreaseOfflineTimeItem>& fields);

    void Init(const Currencies::Currency& paidCurrency) override;
    void SetData(const Level& next, Engine::TimeSpan current);

private:
    Engine::Ref<Engine::Image> offlineTimeIcon;
    Engine::Ref<Engine::Label> timeText, addedTimeText;
};

} // namespace QuillmereGames::Fernhollow
