/*
 * Converts a season between its live form and the text fields of its save. On the way in, both
 * lists of entries are ordered and parsed into prizes; on the way out, the prizes write their own
 * type and value texts, and their places in the track become the indexes.
 */
#include "liveops/seasonpass/SeasonModel.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::SeasonPass {

namespace {

// The list is taken by value, so sorting leaves the model alone. Indexes give order, not slots: 7,
// 2, 2 becomes three adjacent prizes, with the two equal ones in their saved order.
Season::Track ToTrack(std::vector<SeasonPrizeModel> entries) {
    std::ranges::stable_sort(entries, {}, &SeasonPrizeModel::Index);
    Season::Track track;
    for (const SeasonPrizeModel& entry : entries) {
        // A type or value that `Parse` rejects throws from here and fails the whole `ToData`.
        const auto& prize = track.emplace_back(SeasonPrize::Parse(entry.Type, entry.Value));
        prize->Claimed = entry.Claimed;
        prize->Stars = entry.Stars;
    }
    return track;
}

std::vector<SeasonPrizeModel> ToEntries(const Season::Track& track) {
    std::vector<SeasonPrizeModel> entries;
    for (int index = 0; const auto& prize : track)
        entries.push_back({index++, prize->Claimed, prize->Stars, prize->TypeText(), prize->ValueText()});
    return entries;
}

} // namespace

Engine::Task<Season> SeasonModel::ToData(std::any /*custom*/) {
    Season season;
    season.PremiumProductId = PremiumProductId.value_or("");
    // A local time is shifted to UTC. Any other kind keeps its clock reading and is merely marked
    // as UTC.
    season.StartDate = StartDate.Kind() == Engine::DateTimeKind::Local ? StartDate.ToUniversalTime()
                                                                       : StartDate.WithKind(Engine::DateTimeKind::Utc);
    season.PremiumActive = PremiumActive;
    season.Prizes = ToTrack(Default);
    season.PremiumPrizes = ToTrack(Premium);
    season.BonusClaimed = BonusClaimed;
    co_return season;
}

Engine::Task<Database::IDataModel<Season>*> SeasonModel::FromData(Season data) {
    // An empty id is saved as null, which `ToData` turns back into an empty id.
    PremiumProductId = data.PremiumProductId.empty() ? std::nullopt : std::optional(data.PremiumProductId);
    StartDate = data.StartDate;
    PremiumActive = data.PremiumActive;
    Default = ToEntries(data.Prizes);
    Premium = ToEntries(data.PremiumPrizes);
    BonusClaimed = data.BonusClaimed;
    co_return this;
}

} // namespace QuillmereGames::Fernhollow::SeasonPass
