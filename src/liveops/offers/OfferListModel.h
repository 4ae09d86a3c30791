/*
 * Declares the models through which the catalogue is stored: a list model holds offer models, and
 * these hold reward models. Each names its JSON members in JsonMembers and converts itself with
 * ToData and FromData. Parts that a document may lack are optional, so that the conversion can
 * tell a missing member from an empty one.
 */
#pragma once

#include "liveops/offers/OfferList.h"
#include "services/database/IDataModel.h"

#include <array>

namespace QuillmereGames::Fernhollow::Offers {

// The catalogue as the cloud has it; docs/offers.md describes the document.

struct OfferRewardModel : Database::IDataModel<std::shared_ptr<OfferReward>> {
    Engine::Task<std::shared_ptr<OfferReward>> ToData(std::any custom) override;
    Engine::Task<IDataModel*> FromData(std::shared_ptr<OfferReward> data) override;

    // The type of self is deduced, so one list of names can serve both a const and a mutable
    // model. Renaming a member here changes the stored format.
    static void JsonMembers(auto& self, auto&& member) {
        member("type", self.Type);
        member("value", self.Value);
    }

    // Both are texts whatever the reward, since the value is a decimal for cash, a whole number
    // for crystals and spins, and seconds for warps.
    std::string Type, Value;
};

struct OfferModel : Database::IDataModel<OfferPointer> {
    Engine::Task<OfferPointer> ToData(std::any custom) override;
    Engine::Task<IDataModel*> FromData(OfferPointer data) override;

    static void JsonMembers(auto& self, auto&& member) {
        member("guid", self.Guid);
        member("active", self.Active);
        member("shown_before", self.ShownBefore);
        member("period", self.Period);
        member("price1", self.Prices[0]);
        member("price2", self.Prices[1]);
        member("price3", self.Prices[2]);
        member("rewards1", self.Rewards[0]);
        member("rewards2", self.Rewards[1]);
        member("rewards3", self.Rewards[2]);
        member("value_increase1", self.ValueIncreases[0]);
        member("value_increase2", self.ValueIncreases[1]);
        member("value_increase3", self.ValueIncreases[2]);
        member("single", self.Single);
    }

    // Becomes the offer's Id, by which OfferList::Find looks it up.
    std::string Guid;
    bool Active = false;
    /// In hours.
    double ShownBefore = 0, Period = 0;
    // The three arrays run in parallel: index 0 holds price1, rewards1 and value_increase1.
    std::array<std::optional<std::string>, 3> Prices;
    std::array<std::optional<std::vector<OfferRewardModel>>, 3> Rewards;
    std::array<int, 3> ValueIncreases{};
    // Decides whether ToData builds a SingleOffer from slot 0 or a MultiOffer from all three
    // slots.
    bool Single = false;
};

struct OfferListModel : Database::IDataModel<OfferList> {
    Engine::Task<OfferList> ToData(std::any custom) override;
    Engine::Task<IDataModel*> FromData(OfferList data) override;

    static void JsonMembers(auto& self, auto&& member) {
        member("starter_pack", self.StarterPacks);
        member("sorting_offer", self.SortingOffers);
        member("dolphins", self.Dolphins);
        member("minnows", self.Minnows);
        member("whales", self.Whales);
    }

    std::optional<std::vector<OfferModel>> StarterPacks, SortingOffers, Dolphins, Minnows, Whales;
};

} // namespace QuillmereGames::Fernhollow::Offers
