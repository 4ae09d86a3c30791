#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "foundations/BigNumber.h"
#include "foundations/GenericSceneEvent.h"

namespace QuillmereGames::Fernhollow::Currencies {
class CrystalsController;
class Currency;
} // namespace QuillmereGames::Fernhollow::Currencies

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Image;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow {

class UIStore;
class UIWatchAdButton;

/// Tells the player what a time warp has brought.
class UITimeWarpReceiveWindow : public Engine::Component {
public:
    static void Describe(Engine::Fields<UITimeWarpReceiveWindow>& fields);

    void Open(const Currencies::Currency& currency, const BigNumber& amount, std::int64_t duration);
    const BigNumber& Earnings() const { return earnings; }
    void SetEarnings(const BigNumber& amount);
    void SetDuration(std::int64_t seconds);

private:
    Engine::Ref<Engine::Label> earningsText, timeWarpText;
    Engine::Ref<Engine::Image> currencyIcon;
    BigNumber earnings;
};

/// What the three older ways to a time warp share: they show what the warp is worth, and announce it when it is
/// taken. None of them pays; that is left to the listeners of their events.
class TimeWarpOffer : public Engine::Component {
public:
    static void Describe(Engine::Fields<TimeWarpOffer>& fields);

    virtual void Init(const Currencies::Currency& warpedCurrency);
    void UpdateEarnings();

protected:
    void RequireInitialized() const;
    void OpenReceiveWindow() const;

    int duration = 0; ///< Time warp in seconds.
    Engine::Ref<Engine::Label> earningsText;

private:
    void OnEnable() override;

    Engine::Ref<Engine::Image> currencyIcon;
    Engine::Ref<UITimeWarpReceiveWindow> receiveTimeWarpWindow;

    const Currencies::Currency* currency = nullptr; ///< Null until `Init`.
    BigNumber earnings;
};

/// A time warp for crystals. With too few of them it opens the store instead.
class UIBuyTimeWarpButton : public TimeWarpOffer {
public:
    static void Describe(Engine::Fields<UIBuyTimeWarpButton>& fields);

    void Init(const Currencies::Currency& warpedCurrency) override;

    GenericSceneEvent<int> OnTimeWarpBought;

private:
    void Start() override;
    void Buy();

    int cost = 0;
    Engine::Ref<Engine::Image> timWarpIcon;
    Engine::Ref<Engine::Label> durationText, costText;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Currencies::CrystalsController> crystalsController;
    Engine::Ref<UIStore> shopWindow;
};

/// A time warp for nothing.
class UITimeWarpFreeWindow : public TimeWarpOffer {
public:
    static void Describe(Engine::Fields<UITimeWarpFreeWindow>& fields);

    GenericSceneEvent<int> OnTimeWarpUse;

private:
    void Start() override;
    void Activate();

    Engine::Ref<Engine::Button> activateButton;
};

/// A time warp for a rewarded ad.
class UITimeWarpPaidWindow : public TimeWarpOffer {
public:
    static void Describe(Engine::Fields<UITimeWarpPaidWindow>& fields);

    GenericSceneEvent<int> OnAdStart, OnAdWatched;

private:
    void Start() override;
    void AnnounceAd();
    void Activate();

    Engine::Ref<UIWatchAdButton> watchAdButton;
};

} // namespace QuillmereGames::Fernhollow
