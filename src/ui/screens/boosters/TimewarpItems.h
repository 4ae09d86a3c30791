/*
 * Declares the time warp rows: a shared base that turns a leap in minutes into a payout, and two
 * variants that differ in what Use demands first.
 */
#pragma once

#include "foundations/BigNumber.h"
#include "ui/screens/boosters/BoosterRow.h"

namespace QuillmereGames::Fernhollow::UserInterface {

/// A row that pays the income of a span of time at once.
class TimewarpItem : public BoosterRow {
public:
    static void Describe(Engine::Fields<TimewarpItem>& fields);

    Engine::TimeSpan LeapTime() const { return Engine::TimeSpan::FromMinutes(_leapMinutes); }

protected:
    virtual void Use() = 0;
    void Refresh() override;
    // Pays without checking anything, so Use must have settled the price or the ad beforehand.
    void ActivateTimewarp();
    int LeapSeconds() const { return _leapMinutes * 60; }

private:
    void OnUseBtnClicked() override;
    BigNumber Amount() const;

    int _leapMinutes = 0;
};

class BuyTimewarpItem : public TimewarpItem {
public:
    static void Describe(Engine::Fields<BuyTimewarpItem>& fields);

    bool NotificationAvailable() const override;

private:
    void Use() override;

    // In crystals; a balance equal to it is enough.
    int _price = 0;
};

class FreeTimewarpItem : public TimewarpItem {
public:
    static constexpr Engine::TimeSpan FREE_TIMEWARP_GIVEAWAY_TIME = Engine::TimeSpan::FromHours(3);

    static void Describe(Engine::Fields<FreeTimewarpItem>& fields);

    bool NotificationAvailable() const override;

private:
    // A click cannot wait for an ad, so the task is started and left to finish by itself.
    void Use() override { UseAfterAd().Forget(); }
    void Refresh() override;
    Engine::Task<> UseAfterAd();

    // Holds just the widgets; the time of the last grant is passed in at each refresh.
    GiveawayTimer _timer;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
