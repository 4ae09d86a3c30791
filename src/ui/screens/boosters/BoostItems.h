#pragma once

#include "engine/base/Decimal.h"
#include "ui/screens/boosters/BoosterRow.h"

namespace QuillmereGames::Fernhollow::Boosts {
class Boost;
}

namespace QuillmereGames::Fernhollow::UserInterface {

/// A row for one boost: how much it adds and, while it runs, how far it has run down.
class BoostItem : public BoosterRow {
public:
    static void Describe(Engine::Fields<BoostItem>& fields);

    Engine::Decimal Multiplier() const;

protected:
    virtual void Use() = 0;
    void Refresh() override;
    const Boosts::Boost& Boost() const;

private:
    void OnUseBtnClicked() override;

    unsigned _boostMultiplier = 2;
    Engine::Ref<Engine::Slider> _activeSlider;
};

/// Starts a boost from the inventory or, when there is none, buys one into it for crystals.
class BuyBoostItem : public BoostItem {
public:
    static void Describe(Engine::Fields<BuyBoostItem>& fields);

    bool NotificationAvailable() const override;

private:
    void Use() override;
    void Refresh() override;

    Engine::Ref<Engine::SceneObject> _amountObject, _btnIcon;
    Engine::Ref<Engine::Label> _amountText, _btnText;
    int _price = 0;
};

/// Starts a boost for an ad. It must carry the x2 boost, since using that is what restarts its wait.
class FreeBoostItem : public BoostItem {
public:
    static constexpr Engine::TimeSpan FREE_BOOST_GIVEAWAY_TIME = Engine::TimeSpan::FromHours(3);

    static void Describe(Engine::Fields<FreeBoostItem>& fields);

    bool NotificationAvailable() const override;

private:
    void Use() override { UseAfterAd().Forget(); }
    void Refresh() override;
    Engine::Task<> UseAfterAd();

    GiveawayTimer _timer;
};

/// The HUD's label for the time that the longest running boost has left.
class BoostEndTimeDisplay : public Engine::Component {
public:
    static void Describe(Engine::Fields<BoostEndTimeDisplay>& fields);

private:
    void Update(float) override;

    Engine::Ref<Engine::SceneObject> _timeContainer;
    Engine::Ref<Engine::Label> _timeText;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
