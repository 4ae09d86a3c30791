/*
 * Redraws the button from the running trifold offer in every update, and hides its root when there
 * is none.
 */
#include "liveops/offers/UITrifoldOfferButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "liveops/offers/OfferDecoration.h"
#include "liveops/offers/OffersManager.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow {

COMPONENT(UITrifoldOfferButton);

using Engine::TimeSpan;

namespace {

// A slot beyond the end of the purchased list counts as unbought, like one marked Unknown. With
// increases of 70, 50 and 40 and only the first slot bought, this gives "50%"; with all bought it
// is empty.
std::string DiscountText(const Offers::Offer& offer, const std::vector<Offers::OfferPrice>& purchased) {
    for (int slot = 0; slot < offer.SlotCount(); ++slot)
        if (slot >= std::ssize(purchased) || purchased[slot] == Offers::OfferPrice::Unknown)
            return fmt::format("{}%", offer.GetValueIncrease(slot));
    return "";
}

std::string TimeText(TimeSpan left) {
    // Total hours keep a span of a day or more whole: 25 hours and 5 minutes read "25h 5m".
    if (left >= TimeSpan::FromHours(1))
        return fmt::format("{}h {}m", static_cast<int>(left.TotalHours()), left.Minutes());
    return fmt::format("{}m {}s", left.Minutes(), left.Seconds());
}

} // namespace

void UITrifoldOfferButton::Describe(Engine::Fields<UITrifoldOfferButton>& fields) {
    FIELDS(_root, _discountText, _rotation, _button, _progressSlider, _progressText);
}

void UITrifoldOfferButton::Awake() {
    _button->OnClick.AddListener(this, &UITrifoldOfferButton::OnClick);
}

void UITrifoldOfferButton::Update(float seconds) {
    const auto* offers = Offers::OffersManager::Instance();
    const Offers::Offer* offer = offers ? offers->TrifoldActiveOffer() : nullptr;
    _root->SetActive(offer != nullptr);
    if (!offer)
        return;

    // The times may be asked for only after the null check above. The floor of zero keeps an
    // overdue offer from showing negative values.
    const TimeSpan left = std::max(offers->TrifoldTimeLeft(), TimeSpan::ZERO);
    _discountText->SetText(DiscountText(*offer, offers->TrifoldActivePurchased()));
    // Falls from 1 to 0: 30 minutes left of 2 hours give 0.25.
    _progressSlider->SetValue(static_cast<float>(left.TotalSeconds() / offers->TrifoldActivePeriod().TotalSeconds()));
    _progressText->SetText(TimeText(left));
    TurnOfferDecoration(_rotation->Transform(), seconds);
}

} // namespace QuillmereGames::Fernhollow
