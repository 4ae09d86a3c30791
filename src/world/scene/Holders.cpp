/*
 * Describes three holders. The material list is a plain struct and not a component, so it has no
 * registration of its own.
 */
#include "world/scene/Holders.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow {

COMPONENT(ForceReference);
COMPONENT(DiamondContainer);

void MaterialsContainer::Describe(Engine::Fields<MaterialsContainer>& fields) {
    FIELDS(materials);
}

void ForceReference::Describe(Engine::Fields<ForceReference>& fields) {
    FIELDS(_references);
}

void DiamondContainer::Describe(Engine::Fields<DiamondContainer>& fields) {
    ACTIONS(CrystalPurchaseValidated);
}

} // namespace QuillmereGames::Fernhollow
