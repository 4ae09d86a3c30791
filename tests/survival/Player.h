#pragma once

#include "driver/Driver.h"
#include "liveops/dailygift/DailyGiftManager.h"
#include "model/economy/CrystalsController.h"
#include "model/state/RuntimeData.h"
#include "services/auth/SignInOption.h"
#include "ui/framework/MainMenusController.h"

namespace QuillmereGames::Fernhollow::Testing {

/// One start of the game, for tests that outlast several. The crystal balance stands for the player's progress.
class Player {
public:
    static constexpr int CRYSTALS_PER_PURCHASE = 50;
    static constexpr int CRYSTALS_PER_GIFT = 7;

    explicit Player(DriverOptions options) : game(std::move(options)) { game.Config("interstitial_interval", "0"); }

    /// Plays until the loading screen has gone, as one who has been through the tutorial.
    void Begin() {
        game.Frames(1);
        game.RunUntil([] { return Runtime::RuntimeData::Instance().Initialized(); });
        Runtime::RuntimeData::Instance().Levels().TutorialStep = 5;
        game.RunUntil([] { return Menus().Current() && Menus().Current()->Object().Name() != "Loading"; });
        game.Run(1);
        CollectOfflineEarnings();
    }

    int Crystals() const { return Currencies::CrystalsController::Instance().Balance(); }

    /// Gains a crystal and plays past the next autosave.
    void Earn() {
        Currencies::CrystalsController::Instance().SetCrystals(Crystals() + 1);
        game.Run(5.2);
    }

    void Buy() {
        for (const char* button : {"Store Tab", "crystals_0/Buy", "Confirm", "Build Tab"}) {
            game.Press(button);
            game.Run(0.8);
        }
    }

    /// Comes back a day later, when the day's first gift is open.
    void WaitForTheNextGift() {
        game.Away(25 * 3600);
        game.Run(1);
        CollectOfflineEarnings();
    }

    /// The offer of what the game made while away covers the store.
    void CollectOfflineEarnings() {
        if (game.IsShown("Offline Earnings/Window/Content/Choices/Collect")) {
            game.Press("Offline Earnings/Window/Content/Choices/Collect");
            game.Run(1);
        }
    }

    /// Whether the gift of the present period has been collected.
    static bool GiftCollected() { return !DailyGift::DailyGiftManager::Instance()->IsFirstGiftAvailable(); }

    void CollectGift() {
        if (!DailyGift::DailyGiftManager::Instance()->CollectFreeGift(CRYSTALS_PER_GIFT))
            throw std::runtime_error("The day's first gift is not open.");
        game.Run(1);
    }

    void SignIn() {
        const auto signIn = Menus().SignInAsync(Authentication::SignInOption::Default);
        game.Press("Robin");
        game.Await(signIn);
        game.Run(1);
    }

    Driver game;

private:
    static UserInterface::MainMenusController& Menus() { return *UserInterface::MainMenusController::Instance(); }
};

} // namespace QuillmereGames::Fernhollow::Testing
