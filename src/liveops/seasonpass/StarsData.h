#pragma once

#include <cstdint>

namespace QuillmereGames::Fernhollow::SeasonPass {

/// The stars of one day.
struct StarsData {
    std::int64_t Day = 0;
    int Stars = 0;
};

/// The stored form of `StarsData`.
struct StarsDataModel {
    static void JsonMembers(auto& self, auto&& member) {
        member("day", self.Day);
        member("amount", self.Amount);
    }

    static StarsDataModel FromData(const StarsData& data) { return {data.Day, data.Stars}; }
    StarsData ToData() const { return {Day, Amount}; }

    std::int64_t Day = 0;
    int Amount = 0;
};

} // namespace QuillmereGames::Fernhollow::SeasonPass
