/*
 * Two scene components take a currency from outside, keep a pointer to it and at once show its
 * icon, one for offline time and one for offline production.
 */
#include "ui/legacy/OfflineLimitDisplays.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/economy/Currency.h"

namespace QuillmereGames::Fernhollow {

COMPONENT(UIMaxCurrencyOfflineTime);
COMPONENT(UIMaxCurrencyOfflineProduction);

void UIMaxCurrencyOfflineTime::Describe(Engine::Fields<UIMaxCurrencyOfflineTime>& fields) {
    FIELDS(offlineTimeIcon, offlineTimeText);
}

void UIMaxCurrencyOfflineTime::SetCurrency(const Currencies::Currency& value) {
    // Only the address is kept, so the currency must outlive this component or be replaced by
    // another call first.
    currency = &value;
    offlineTimeIcon->SetSprite(value.OfflineTimeIcon());
}

void UIMaxCurrencyOfflineProduction::Describe(Engine::Fields<UIMaxCurrencyOfflineProduction>& fields) {
    FIELDS(offlineProductionIcon, offlineProductionText);
}

void UIMaxCurrencyOfflineProduction::SetCurrency(const Currencies::Currency& value) {
    currency = &value;
    offlineProductionIcon->SetSprite(value.OfflineProductionIcon());
}

} // namespace QuillmereGames::Fernhollow
