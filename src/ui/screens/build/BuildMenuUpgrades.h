#pragma once

#include "ui/screens/build/SheetPanel.h"

namespace QuillmereGames::Fernhollow::Engine {
class Prefab;
}

namespace QuillmereGames::Fernhollow::UserInterface {

class BuildUpgradeItem;
class PlayerUpgradeItem;

/// The upgrades tab's list: the player's three upgrades, then one for each item that has been begun. Its badge shows
/// while any of them has levels left.
class BuildMenuUpgrades : public SheetPanel {
public:
    static void Describe(Engine::Fields<BuildMenuUpgrades>& fields);

private:
    std::vector<Engine::Ref<SheetRow>> SetUpFixedRows() override;
    SheetRow& CreateItem(const Gameplay::BuildSite& site) override;
    void Refresh() override;

    Engine::Ref<PlayerUpgradeItem> _generatorItem, _offlineTimeItem, _offlineMultiplierItem;
    std::shared_ptr<Engine::Prefab> _upgradeItemPrefab;
    Engine::Ref<Engine::SceneObject> _notification;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
