/*
 * Gives the reward tests a game past the tutorial with income switched off, and a way to measure
 * what an action changes. A test takes Held() before it acts and passes it to GainedSince()
 * afterwards, which yields just the differences.
 */
#pragma once

#include "driver/GameTest.h"
#include "model/economy/BoostHelpers.h"
#include "model/economy/BoostsController.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionController.h"
#include "model/state/RuntimeData.h"
#include "ui/framework/ScreenHelpers.h"

#include <map>

namespace QuillmereGames::Fernhollow::Testing {

/// Plays as someone who is past the tutorial, and tells what an action has added to their holdings.
class RewardsTest : public GameTest {
protected:
    using Holdings = std::map<std::string, int>;

    void SetUp() override {
        game.RunUntil(UserInterface::EconomyIsReady);
        // The step is set in the save and the game restarted, so that it loads as one past the
        // tutorial.
        Save().Levels().TutorialStep = 5;
        Restart();
    }

    void Restart() {
        game.Restart();
        game.RunUntilShown("Open Roulette");
        game.Run(1.5);
        // Income would blur what a reward pays.
        game.Find<Production::ProductionController>().SetEnabled(false);
    }

    void Press(const std::string& path) {
        game.Press(path);
        game.Run(0.7);
    }

    static Runtime::RuntimeData& Save() { return Runtime::RuntimeData::Instance(); }
    static const Currencies::Currency& Cash() { return Currencies::CurrencyController::Instance().Cash(); }
    static Currencies::CrystalsController& Crystals() { return Currencies::CrystalsController::Instance(); }

    static Holdings Held() {
        Holdings held{{"crystals", Crystals().Balance()},
                      {"spins", Save().Levels().FreeSpins},
                      {"cash", std::stoi(Cash().Balance().ToString())}};
        const auto& boosts = Boosts::BoostsController::Instance()->Cash();
        for (const unsigned id : {2, 4, 6, 8, 10})
            held["x" + std::to_string(id)] = static_cast<int>(Boosts::BoostHelpers::Amount(boosts.BoostWithId(id)));
        return held;
    }

    static Holdings GainedSince(const Holdings& before) {
        Holdings gained;
        for (const auto& [name, amount] : Held())
            if (amount != before.at(name))
                gained[name] = amount - before.at(name);
        return gained;
    }
};

} // namespace QuillmereGames::Fernhollow::Testing
