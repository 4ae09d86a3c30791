#pragma once

#include "driver/GameTest.h"
#include "model/design/GameDesign.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"
#include "model/state/RuntimeData.h"
#include "ui/framework/MainMenusController.h"

#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow::Testing {

/// A whole-game test of the player's scene, with short ways to the state that most of them set up or look at.
class PlayTest : public GameTest {
protected:
    /// Interstitials are off unless the test sets an interval of its own.
    explicit PlayTest(DriverOptions options = {}) : GameTest(std::move(options)) {
        game.Config("interstitial_interval", "0");
    }

    static Runtime::RuntimeData& Save() { return Runtime::RuntimeData::Instance(); }
    static const Currencies::Currency& Cash() { return Currencies::CurrencyController::Instance().Cash(); }
    static Currencies::CrystalsController& Crystals() { return Currencies::CrystalsController::Instance(); }
    static UserInterface::MainMenusController& Menus() { return *UserInterface::MainMenusController::Instance(); }
    static std::string Screen() { return Menus().Current() ? Menus().Current()->Object().Name() : ""; }
    static int Built(int item, int island = 0) { return Save().Progress().GetSet(island, true)->GetItemProgress(item); }

    /// Starts the game as one who has been through the tutorial, and plays until the loading screen has gone.
    void Begin() {
        game.Frames(1);
        game.RunUntil([] { return Save().Initialized(); });
        Save().Levels().TutorialStep = 5;
        FinishLoading();
    }

    void FinishLoading() {
        game.Frames(1);
        game.RunUntil([] { return Screen() != "Loading"; });
        game.Run(1);
    }

    /// Taps, and waits for whatever opens.
    void Press(const std::string& path) {
        game.Press(path);
        game.Run(0.8);
    }

    void WatchAd() {
        game.RunUntilShown("Ad/Finished/Continue");
        Press("Ad/Finished/Continue");
    }

    /// Completes the last item of the last island, which brings the offer of a prestige, and plays a frame for the HUD.
    void OfferPrestige() {
        const auto& islands = Gameplay::GameDesign::BUILD_SETS();
        Build(std::ssize(islands.back()->Items()) - 1, 9999, std::ssize(islands) - 1);
        game.Frames(1);
    }

    /// Sets an item's built stages without paying.
    static void Build(int item, int stages, int island = 0) {
        const int most = Gameplay::GameDesign::BUILD_SETS().at(island)->Items().at(item)->StagesCount();
        Save().Progress().GetSet(island, true)->SetItemProgress(item, std::min(stages, most));
        Production::ProductionHelpers::UpdateBaseProduction(Cash());
    }
};

} // namespace QuillmereGames::Fernhollow::Testing
