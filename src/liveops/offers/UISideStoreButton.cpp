/*
 * Adds one click listener to each button that is set, then chooses anew in every update which of
 * them is visible, from the offer that OffersManager reports.
 */
#include "liveops/offers/UISideStoreButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "liveops/offers/OfferDecoration.h"
#include "liveops/offers/OffersManager.h"
#include "ui/legacy/UIStore.h"

namespace QuillmereGames::Fernhollow {

COMPONENT(UISideStoreButton);

void UISideStoreButton::Describe(Engine::Fields<UISideStoreButton>& fields) {
    FIELDS(_storeButton, _offerButton, _starterPackButton, _starterPackDiscountText, _starterPackRotation);
}

void UISideStoreButton::Awake() {
    for (const auto& button : {_storeButton, _offerButton, _starterPackButton})
        if (button)
            button->OnClick.AddListener(this, [] { Engine::Ref(Engine::Scene::Find<UIStore>())->Open(); });
}

void UISideStoreButton::Update(float seconds) {
    // Without a starter pack button nothing is switched; with one, the other widgets must be set
    // as well.
    if (!_starterPackButton)
        return;
    const auto* offers = Offers::OffersManager::Instance();
    const Offers::Offer* offer = offers ? offers->ActiveOffer() : nullptr;
    // An offer whose id is in the trifold table counts as none here, which leaves the store button
    // up.
    const bool hasOffer = offer && !offers->IsTrifoldOffer(*offer);
    const bool isStarterPack = hasOffer && offers->IsStarterPack(*offer);

    // The three conditions exclude one another, so exactly one button is active.
    _storeButton->Object().SetActive(!hasOffer);
    _offerButton->Object().SetActive(hasOffer && !isStarterPack);
    _starterPackButton->Object().SetActive(isStarterPack);
    if (isStarterPack) {
        _starterPackDiscountText->SetText(std::to_string(offer->GetValueIncrease(0)) + "%");
        TurnOfferDecoration(_starterPackRotation->Transform(), seconds);
    }
}

} // namespace QuillmereGames::Fernhollow
