/*
 * Lists the product id among the component's fields; IAPManager picks a handler by it.
 */
#include "services/purchases/PermanentPurchaseHandler.h"

#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Purchasing {

void PermanentPurchaseHandler::Describe(Engine::Fields<PermanentPurchaseHandler>& fields) {
    FIELDS(_productId);
}

} // namespace QuillmereGames::Fernhollow::Purchasing
