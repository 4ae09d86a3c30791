/*
 * Describes the JSON form of the season settings, with one struct for each nested object. Each
 * JsonMembers pairs keys with fields for whatever visitor it is given, so one list can serve both
 * reading and writing. The keys are the stored format: changing one breaks the match with data
 * already saved.
 */
#pragma once

#include "liveops/seasonpass/SeasonGenerationSettings.h"
#include "services/database/IDataModel.h"

namespace QuillmereGames::Fernhollow::SeasonPass {

struct PremiumABSettingModel {
    // The type of self is deduced, so the same function takes a const object to write from or a
    // mutable one to read into.
    static void JsonMembers(auto& self, auto&& member) {
        member("product_id", self.ProductId);
        member("ratio", self.Ratio);
    }

    std::string ProductId;
    int Ratio = 0;
};

struct SeasonGenerationPrizeModel {
    static void JsonMembers(auto& self, auto&& member) {
        member("type", self.Type);
        member("value", self.Value);
    }

    std::string Type;
    std::string Value;
};

struct SeasonGenerationLevelModel {
    static void JsonMembers(auto& self, auto&& member) {
        member("stars", self.Stars);
        member("prize", self.Prize);
        member("premium_prize", self.PremiumPrize);
    }

    // ToData and FromData unpack these three by position, so their order must stay the same.
    int Stars = 0;
    SeasonGenerationPrizeModel Prize;
    SeasonGenerationPrizeModel PremiumPrize;
};

/// The season settings as the cloud holds them.
struct SeasonGenerationSettingsModel : Database::IDataModel<SeasonGenerationSettings> {
    static void JsonMembers(auto& self, auto&& member) {
        member("ab_settings", self.ABSettings);
        member("levels", self.Levels);
    }

    Engine::Task<SeasonGenerationSettings> ToData(std::any custom) override;
    Engine::Task<IDataModel*> FromData(SeasonGenerationSettings data) override;

    std::vector<PremiumABSettingModel> ABSettings;
    std::vector<SeasonGenerationLevelModel> Levels;
};

} // namespace QuillmereGames::Fernhollow::SeasonPass
