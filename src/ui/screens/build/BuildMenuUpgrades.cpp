/*
 * Lists the player's own upgrades first and one BuildUpgradeItem per build site after them.
 * SheetPanel asks for the fixed rows once and for the others at each load, then calls Refresh to
 * decide which rows show and whether the badge is lit.
 */
#include "ui/screens/build/BuildMenuUpgrades.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "ui/screens/build/BuildUpgradeItem.h"
#include "ui/screens/build/PlayerUpgradeItems.h"

namespace QuillmereGames::Fernhollow::UserInterface {

COMPONENT(BuildMenuUpgrades);

void BuildMenuUpgrades::Describe(Engine::Fields<BuildMenuUpgrades>& fields) {
    fields.Inherit<SheetPanel>();
    FIELDS(_generatorItem, _offlineTimeItem, _offlineMultiplierItem, _upgradeItemPrefab, _notification);
}

std::vector<Engine::Ref<SheetRow>> BuildMenuUpgrades::SetUpFixedRows() {
    // Setup lets these rows start drawing and selling. They have no SetDesign call to do it.
    for (const auto& row : {_generatorItem, _offlineTimeItem, _offlineMultiplierItem})
        row->Setup();
    return {_generatorItem, _offlineTimeItem, _offlineMultiplierItem};
}

SheetRow& BuildMenuUpgrades::CreateItem(const Gameplay::BuildSite& site) {
    auto& row = _upgradeItemPrefab->Instantiate<BuildUpgradeItem>(Object());
    row.Object().SetName("Upgrade Item (" + site.Design().Name() + ")");
    row.SetDesign(site);
    return row;
}

void BuildMenuUpgrades::Refresh() {
    bool anyAvailable = false;
    for (const auto& row : Rows()) {
        // The player's rows fail this cast and keep their active state. Activity has to be set
        // before Available is asked, since Available reads it.
        if (const auto* item = dynamic_cast<BuildUpgradeItem*>(row.Get()))
            item->Object().SetActive(item->Site().Progress() > 0);
        // This static cast needs every row here, fixed or created, to derive from UpgradeItem.
        anyAvailable = anyAvailable || static_cast<UpgradeItem&>(*row).Available();
    }
    _notification->SetActive(anyAvailable);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
