/*
 * Builds one BuildItem row for each build site that SheetPanel hands to CreateItem. On later
 * physics steps Refresh looks for the first locked row and turns its requirements into marks on
 * the rows they name.
 */
#include "ui/screens/build/BuildMenuItems.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "ui/screens/build/BuildItem.h"

namespace QuillmereGames::Fernhollow::UserInterface {

COMPONENT(BuildMenuItems);

void BuildMenuItems::Describe(Engine::Fields<BuildMenuItems>& fields) {
    fields.Inherit<SheetPanel>();
    FIELDS(_buildItemPrefab);
}

SheetRow& BuildMenuItems::CreateItem(const Gameplay::BuildSite& site) {
    auto& row = _buildItemPrefab->Instantiate<BuildItem>(Object());
    row.Object().SetName(site.Design().Name());
    row.SetDesign(site);
    return row;
}

// No fixed rows stand in this list, so an item's id must equal its row's position. The cast holds
// because CreateItem makes only BuildItem rows.
BuildItem& BuildMenuItems::Item(size_t id) const {
    return static_cast<BuildItem&>(*Rows().at(id));
}

void BuildMenuItems::Refresh() {
    for (size_t id = 0; id < Rows().size(); ++id) {
        const Gameplay::BuildSite& site = Item(id).Site();
        if (site.GetState() != Gameplay::BuildItemState::Locked)
            continue;
        // The cast keeps the fraction: 3 stages required of 4 gives 0.75, where whole numbers
        // would give 0.
        for (const auto& [item, stages] : site.Design().Requirements())
            Item(item->Id()).SetNextItemBar(static_cast<float>(stages) / item->StagesCount());
        return;
    }
}

} // namespace QuillmereGames::Fernhollow::UserInterface
