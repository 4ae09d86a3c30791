#pragma once

#include "foundations/Json.h"
#include "foundations/OrderedMap.h"

#include <memory>

namespace QuillmereGames::Fernhollow::Runtime {

/// One island's saved progress, by item index. An index outside the arrays throws.
struct BuildSetProgress {
    /// The island has been unlocked on the map.
    bool Purchased = false;
    /// Built stages.
    std::vector<int> ItemsProgress;
    /// Indexes into `GameDesign::UPGRADE_PERCENTAGE`.
    std::vector<int> ItemsUpgrade;

    int GetItemProgress(int index) const { return ItemsProgress.at(index); }
    void SetItemProgress(int index, int amount) { ItemsProgress.at(index) = amount; }
    int GetItemUpgrade(int index) const { return ItemsUpgrade.at(index); }
    void SetItemUpgrade(int index, int level) { ItemsUpgrade.at(index) = level; }
};

/// The saved progress of every island that has been opened or looked up.
struct BuildProgressState {
    /// By island index. In the game's current save no record is null.
    OrderedMap<int, std::shared_ptr<BuildSetProgress>> BuildSets;

    /// Null for an island never opened, unless `create` is true. Creating one that the design lacks throws.
    std::shared_ptr<BuildSetProgress> GetSet(int id, bool create);

    static void JsonMembers(auto& self, auto&& member) { member("build_sets", self.BuildSets); }
};

/// An island's progress as one text, `purchased:stages,...:upgrades,...`. A text that does not have these three parts
/// reads as no record.
struct BuildSetProgressConverter {
    static Json Write(const std::shared_ptr<BuildSetProgress>& progress);
    static std::shared_ptr<BuildSetProgress> Read(const Json& json);
};

} // namespace QuillmereGames::Fernhollow::Runtime

namespace QuillmereGames::Fernhollow {

template <>
struct JsonForm<std::shared_ptr<Runtime::BuildSetProgress>> : Runtime::BuildSetProgressConverter {};

} // namespace QuillmereGames::Fernhollow
