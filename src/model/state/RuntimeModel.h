#pragma once

#include "model/state/BoostsState.h"
#include "model/state/BuildProgressState.h"
#include "model/state/CurrencyState.h"
#include "model/state/LevelsState.h"
#include "model/state/LoginRewardState.h"
#include "model/state/PurchaseState.h"
#include "model/state/TimewarpState.h"

namespace QuillmereGames::Fernhollow::Runtime {

/// A save, to those who only hold it and pass it on.
struct IRuntimeModel {
    virtual ~IRuntimeModel() = default;
};

/// The save: all that the game remembers of one player. A section is null only in a document just read that lacks it.
struct RuntimeModel : IRuntimeModel {
    std::shared_ptr<BoostsState> Boosts = std::make_shared<BoostsState>();
    std::shared_ptr<LevelsState> Levels = std::make_shared<LevelsState>();
    std::shared_ptr<TimewarpState> Timewarps = std::make_shared<TimewarpState>();
    std::shared_ptr<CurrencyState> Currencies = std::make_shared<CurrencyState>();
    std::shared_ptr<BuildProgressState> Progress = std::make_shared<BuildProgressState>();
    std::shared_ptr<PurchaseState> Purchases = std::make_shared<PurchaseState>();
    std::shared_ptr<LoginRewardState> Rewards = std::make_shared<LoginRewardState>();

    static void JsonMembers(auto& self, auto&& member) {
        member("boosts", self.Boosts);
        member("levels", self.Levels);
        member("timewarps", self.Timewarps);
        member("currencies", self.Currencies);
        member("progress", self.Progress);
        member("purchases", self.Purchases);
        member("rewards", self.Rewards);
    }
};

} // namespace QuillmereGames::Fernhollow::Runtime
