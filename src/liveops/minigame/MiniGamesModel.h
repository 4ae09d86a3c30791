/*
 * Describes the mini games as the cloud stores them, in three nested models that convert to and
 * from the running game's types. `JsonMembers` is a template over `self`, so that one list of keys
 * serves both a const model being written and one being filled. `FromData` overwrites the model it
 * is called on and returns a pointer to that same object, so the caller gets nothing new to own.
 */
#pragma once

#include "foundations/Json.h"
#include "liveops/minigame/MiniGamesData.h"
#include "services/database/IDataModel.h"

namespace QuillmereGames::Fernhollow::MiniGame {

/// Its `ToData` downloads the icon.
struct MiniGameProductModel : Database::IDataModel<MiniGameProduct> {
    static void JsonMembers(auto& self, auto&& member) {
        // The keys are the stored format, so a renamed one would miss the data already in the
        // cloud.
        member("name", self.Name);
        member("weight", self.Weight);
        member("reward", self.Reward);
        member("icon_url", self.IconUrl);
    }

    Engine::Task<MiniGameProduct> ToData(std::any custom) override;
    Engine::Task<IDataModel*> FromData(MiniGameProduct data) override;

    std::string Name;
    int Weight = 0;
    /// Suffixed text, such as 1.5K.
    std::string Reward;
    // Empty when the product brings no icon of its own. `FromData` empties it too, so a product
    // converted back loses its address.
    std::string IconUrl;
};

// Its products are converted together, and the failure of one fails the game.
struct MiniGameModel : Database::IDataModel<MiniGameData> {
    static void JsonMembers(auto& self, auto&& member) {
        member("type", self.GameType);
        member("wait_time", self.WaitTime);
        member("products", self.Products);
    }

    Engine::Task<MiniGameData> ToData(std::any custom) override;
    Engine::Task<IDataModel*> FromData(MiniGameData data) override;

    MiniGameType GameType = MiniGameType::FISHING;
    float WaitTime = 0;
    std::vector<MiniGameProductModel> Products;
};

/// The catalogue of mini games as the cloud holds it.
struct MiniGamesModel : Database::IDataModel<MiniGamesData> {
    static void JsonMembers(auto& self, auto&& member) { member("games_list", self.GamesList); }

    Engine::Task<MiniGamesData> ToData(std::any custom) override;
    Engine::Task<IDataModel*> FromData(MiniGamesData data) override;

    std::vector<MiniGameModel> GamesList;
};

} // namespace QuillmereGames::Fernhollow::MiniGame

namespace QuillmereGames::Fernhollow {

/// Read by name or by number.
template <>
struct JsonForm<MiniGame::MiniGameType> {
    static Json Write(MiniGame::MiniGameType type);
    static MiniGame::MiniGameType Read(const Json& json);
};

/// An empty "icon_url" is not written.
template <>
struct JsonForm<MiniGame::MiniGameProductModel> {
    // Goes through `JsonMembers` as well, so the keys are listed in one place.
    static Json Write(const MiniGame::MiniGameProductModel& product);
    static MiniGame::MiniGameProductModel Read(const Json& json);
};

} // namespace QuillmereGames::Fernhollow
