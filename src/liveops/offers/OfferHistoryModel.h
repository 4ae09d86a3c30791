#pragma once

#include "liveops/offers/OfferHistory.h"
#include "services/database/IDataModel.h"

namespace QuillmereGames::Fernhollow::Offers {

// A player's history as the cloud has it. `ToData` takes the loaded `OfferList`; times are ticks of UTC.

struct HistoryEntryModel : Database::IDataModel<HistoryEntry> {
    Engine::Task<HistoryEntry> ToData(std::any custom) override;
    Engine::Task<IDataModel*> FromData(HistoryEntry data) override;

    static void JsonMembers(auto& self, auto&& member) {
        member("start_time", self.StartTime);
        member("purchased", self.Purchased);
        member("popup_shown", self.PopupShown);
        member("cash", self.Cash);
        member("offer_id", self.OfferId);
        member("prices", self.Prices);
    }

    std::int64_t StartTime = 0;
    bool Purchased = false;
    bool PopupShown = false;
    /// Suffixed texts, so an amount keeps only two decimals of its suffix.
    std::optional<std::vector<std::string>> Cash;
    std::string OfferId;
    std::vector<std::string> Prices;
};

struct OfferHistoryModel : Database::IDataModel<OfferHistory> {
    Engine::Task<OfferHistory> ToData(std::any custom) override;
    Engine::Task<IDataModel*> FromData(OfferHistory data) override;

    static void JsonMembers(auto& self, auto&& member) {
        member("history", self.History);
        member("active", self.Active);
        member("trifold_active", self.TrifoldActive);
        member("level", self.Level);
        member("cooldown", self.Cooldown);
        member("trifold_title", self.TrifoldTitle);
    }

    std::vector<HistoryEntryModel> History;
    /// Whether the newest entry of each kind is running.
    bool Active = false, TrifoldActive = false;
    OfferLevel Level = OfferLevel::Unknown;
    std::int64_t Cooldown = 0;
    std::string TrifoldTitle;
};

} // namespace QuillmereGames::Fernhollow::Offers
