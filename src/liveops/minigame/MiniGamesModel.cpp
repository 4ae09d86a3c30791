/*
 * Converts the cloud's mini games to and from the running game's types, level by level, and
 * defines the JSON of types and products. On the way to the game, each list starts its conversions
 * together and waits for them all; on the way back they go one by one. Icons go one way only: an
 * address becomes a sprite, but a sprite gives no address.
 */
#include "liveops/minigame/MiniGamesModel.h"

#include "foundations/JsonForms.h"
#include "foundations/MathUtils.h"
#include "services/download/TextureUtils.h"

#include <cctype>

namespace QuillmereGames::Fernhollow::MiniGame {

namespace {

/// Starts every conversion before awaiting any, so that the downloads overlap.
template <class Data, class Model>
Engine::Task<std::vector<Data>> AllToData(std::vector<Model> models) {
    std::vector<Engine::Task<Data>> conversions;
    conversions.reserve(models.size());
    // Each conversion works on its model in place, so `models` is this coroutine's own copy and
    // must stay alive and unmoved until the last one has ended.
    for (Model& model : models)
        conversions.push_back(model.ToData({}));

    std::vector<Data> results;
    // A failure is kept, not thrown at once, as leaving early would destroy `models` under
    // conversions that still run. If the second and the fourth fail, the second's error is thrown,
    // whichever came first in time.
    std::exception_ptr firstFailure;
    for (const auto& conversion : conversions) {
        try {
            results.push_back(co_await conversion);
        } catch (const std::exception&) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    co_return results;
}

template <class Model, class Data>
Engine::Task<std::vector<Model>> AllFromData(std::vector<Data> list) {
    std::vector<Model> models;
    // Each model is finished before the next `emplace_back`, which may move the models already in
    // the vector.
    for (Data& data : list)
        co_await models.emplace_back().FromData(std::move(data));
    co_return models;
}

} // namespace

Engine::Task<MiniGameProduct> MiniGameProductModel::ToData(std::any /*custom*/) {
    // A reward of "1.5K" becomes 1500. Without an address the icon stays null, which the merge
    // takes as a sign to keep the known one.
    MiniGameProduct product{Name, Weight, nullptr, Utils::MathUtils::DePrefixBigNumber(Reward)};
    if (!IconUrl.empty())
        product.Icon = co_await Utils::TextureUtils::GetRemoteSprite(IconUrl);
    co_return product;
}

Engine::Task<Database::IDataModel<MiniGameProduct>*> MiniGameProductModel::FromData(MiniGameProduct data) {
    Name = data.Name;
    Weight = data.Weight;
    Reward = Utils::MathUtils::PrefixBigNumber(data.Reward);
    IconUrl.clear();
    co_return this;
}

Engine::Task<MiniGameData> MiniGameModel::ToData(std::any /*custom*/) {
    MiniGameData game{GameType, WaitTime, {}};
    game.Products = co_await AllToData<MiniGameProduct>(Products);
    co_return game;
}

Engine::Task<Database::IDataModel<MiniGameData>*> MiniGameModel::FromData(MiniGameData data) {
    GameType = data.GameType;
    WaitTime = data.WaitTime;
    Products = co_await AllFromData<MiniGameProductModel>(data.Products);
    co_return this;
}

// One bad product fails the whole catalogue here. `MiniGamesGameDesign::Init` converts game by
// game instead, and so keeps those before the failure.
Engine::Task<MiniGamesData> MiniGamesModel::ToData(std::any /*custom*/) {
    MiniGamesData data;
    data.GamesList = co_await AllToData<MiniGameData>(GamesList);
    co_return data;
}

Engine::Task<Database::IDataModel<MiniGamesData>*> MiniGamesModel::FromData(MiniGamesData data) {
    GamesList = co_await AllFromData<MiniGameModel>(data.GamesList);
    co_return this;
}

} // namespace QuillmereGames::Fernhollow::MiniGame

namespace QuillmereGames::Fernhollow {

using MiniGame::MiniGameProductModel;
using MiniGame::MiniGameType;

Json JsonForm<MiniGameType>::Write(MiniGameType type) {
    return static_cast<int>(type);
}

MiniGameType JsonForm<MiniGameType>::Read(const Json& json) {
    if (json.is_string()) {
        // Takes an unsigned char, as `std::toupper` is undefined for negative values other than
        // EOF.
        const auto upper = [](unsigned char letter) { return std::toupper(letter); };
        // Letter case does not matter, so "Fishing" matches. Any other text goes on to the integer
        // reader below, as a number does.
        if (std::ranges::equal(FromJson<std::string>(json), std::string_view("FISHING"), {}, upper))
            return MiniGameType::FISHING;
    }
    return static_cast<MiniGameType>(FromJson<int>(json));
}

Json JsonForm<MiniGameProductModel>::Write(const MiniGameProductModel& product) {
    Json object = Json::object();
    MiniGameProductModel::JsonMembers(product, detail::MemberWriter{object});
    if (product.IconUrl.empty())
        object.erase("icon_url");
    return object;
}

MiniGameProductModel JsonForm<MiniGameProductModel>::Read(const Json& json) {
    detail::ExpectJson(json.is_object(), "an object", json);
    MiniGameProductModel product;
    MiniGameProductModel::JsonMembers(product, detail::MemberReader{json});
    return product;
}

} // namespace QuillmereGames::Fernhollow
