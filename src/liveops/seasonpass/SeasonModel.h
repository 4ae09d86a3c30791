#pragma once

#include "liveops/seasonpass/Season.h"
#include "services/database/IDataModel.h"

namespace QuillmereGames::Fernhollow::SeasonPass {

struct SeasonPrizeModel {
    static void JsonMembers(auto& self, auto&& member) {
        member("index", self.Index);
        member("claimed", self.Claimed);
        member("stars", self.Stars);
        member("type", self.Type);
        member("value", self.Value);
    }

    int Index = 0;
    bool Claimed = false;
    int Stars = 0;
    std::string Type;
    std::string Value;
};

/// A season as it is saved. Its prizes are read in the order of their indexes, whatever their order in the text.
struct SeasonModel : Database::IDataModel<Season> {
    static void JsonMembers(auto& self, auto&& member) {
        member("premium_product_id", self.PremiumProductId);
        member("start_date", self.StartDate);
        member("premium_active", self.PremiumActive);
        member("default", self.Default);
        member("premium", self.Premium);
        member("bonus_claimed", self.BonusClaimed);
    }

    /// Neither of these waits.
    Engine::Task<Season> ToData(std::any custom) override;
    Engine::Task<IDataModel*> FromData(Season data) override;

    std::optional<std::string> PremiumProductId;
    Engine::DateTime StartDate;
    bool PremiumActive = false;
    std::vector<SeasonPrizeModel> Default;
    std::vector<SeasonPrizeModel> Premium;
    bool BonusClaimed = false;
};

} // namespace QuillmereGames::Fernhollow::SeasonPass
