/*
 * Shows or hides one object, depending on whether the gift feature is on and the step is still 0.
 * Nothing is polled: after a first look in `Start`, the manager's events lead to each new one.
 * Before the first load the switch is off, so the marker stays hidden.
 */
#include "liveops/dailygift/UIDailyGiftAvailableIndicator.h"

#include "engine/scene/Fields.h"
#include "liveops/dailygift/DailyGiftManager.h"

namespace QuillmereGames::Fernhollow::DailyGift {

COMPONENT(UIDailyGiftAvailableIndicator);

void UIDailyGiftAvailableIndicator::Describe(Engine::Fields<UIDailyGiftAvailableIndicator>& fields) {
    FIELDS(indicatorRoot);
}

void UIDailyGiftAvailableIndicator::Start() {
    const Engine::Ref gifts = DailyGiftManager::Instance();
    for (Engine::Event<>* change : {&gifts->GiftAvailable, &gifts->GiftCollected, &gifts->Loaded})
        change->AddListener(this, &UIDailyGiftAvailableIndicator::Refresh);
    Refresh();
}

void UIDailyGiftAvailableIndicator::Refresh() {
    const Engine::Ref gifts = DailyGiftManager::Instance();
    indicatorRoot->SetActive(gifts->Active() && gifts->IsFirstGiftAvailable());
}

} // namespace QuillmereGames::Fernhollow::DailyGift
