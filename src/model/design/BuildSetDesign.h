#pragma once

#include "model/design/BuildSetItemDesign.h"

#include <map>
#include <span>

namespace QuillmereGames::Fernhollow::Gameplay {

/// One island: its items and its unlock price. Whoever keeps an island or one of its items beyond a frame holds the
/// island's `shared_ptr`, because the developer tools can rebuild the design.
class BuildSetDesign {
public:
    using ItemList = std::vector<std::shared_ptr<BuildSetItemDesign>>;

    static constexpr int UPGRADES_PER_ITEM = 6;

    virtual ~BuildSetDesign() = default;
    BuildSetDesign(const BuildSetDesign&) = delete;
    BuildSetDesign& operator=(const BuildSetDesign&) = delete;

    /// Income per built stage on the first island, by item id. Start-up sets it before the islands are built.
    static const std::map<int, BigNumber>& StartProduction();
    static void SetStartProduction(std::map<int, BigNumber> production);

    /// The upgrade prices of item `partNr` of island `tankNr`. The levels in `adSteps` cost nothing.
    static std::vector<BigNumber> CalcUpgradePrices(int tankNr, int partNr, std::span<const int> adSteps = {});

    /// The island's position on the map.
    int Id() const { return id; }
    const ItemList& Items() const { return items; }

    /// The balance at which the island can be unlocked; zero for one that is open from the start.
    const BigNumber& PriceCash() const { return priceCash; }

    /// Attaches the titles, icons and scene objects. With the wrong number of items it fails and changes nothing.
    void InitializeMeta(const BuildSetDesignMeta& meta);
    bool MetaInitialized() const { return metaInitialized; }

    /// Empty until `InitializeMeta`.
    const std::string& Name() const { return name; }

protected:
    BuildSetDesign(int id, ItemList items, BigNumber priceCash)
        : id(id), items(std::move(items)), priceCash(std::move(priceCash)) {}

private:
    static int CalculateFirstPartExponent(int tankNr);
    static int CalculatePartExponent(int tankNr, int partNr);

    int id;
    ItemList items;
    BigNumber priceCash;
    std::string name;
    bool metaInitialized = false;
};

} // namespace QuillmereGames::Fernhollow::Gameplay
