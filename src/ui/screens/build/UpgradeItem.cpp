/*
 * Runs the selling and redrawing that all upgrade rows share. FixedUpdate asks the subclass for
 * its Current upgrade and redraws only when the level or base production has changed. The two
 * button handlers buy with cash or with an ad, then pass the upgraded state to OnUpgraded. Until a
 * subclass sets initialized, none of this runs.
 */
#include "ui/screens/build/UpgradeItem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundations/MathUtils.h"
#include "model/economy/CurrencyController.h"
#include "ui/framework/ScreenHelpers.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Currencies::CurrencyController;

void UpgradeItem::Describe(Engine::Fields<UpgradeItem>& fields) {
    fields.Inherit<SheetRow>();
    FIELDS(_titleText, _iconImage, _backgroundImage, _unlockedBackground, _completedBackground, _buyButton, _adButton,
           _buyButtonText, _adButtonText, _completedText, _completedBar);
}

void UpgradeItem::Awake() {
    _buyButton->OnClick.AddListener(this, &UpgradeItem::PurchaseButtonClicked);
    _adButton->OnClick.AddListener(this, &UpgradeItem::AdButtonClicked);
}

void UpgradeItem::FixedUpdate() {
    if (!initialized)
        return;
    const auto& cash = CurrencyController::Instance().Cash();
    const Gameplay::Upgrade upgrade = Current();
    const Inputs inputs{upgrade.Level(), cash.BaseProduction()};
    // The optional starts empty and so differs from any inputs, which makes the first step draw.
    if (std::exchange(shownFor, inputs) != inputs)
        Redraw(upgrade);
    // Checked on each step, because the balance changes without changing the inputs above.
    _buyButton->SetInteractable(cash.Balance() >= upgrade.NextPrice());
}

void UpgradeItem::Redraw(const Gameplay::Upgrade& upgrade) const {
    _completedText->Object().SetActive(upgrade.Completed());
    _completedBar->SetActive(upgrade.Completed());
    _buyButton->Object().SetActive(upgrade.CostsCash());
    _adButton->Object().SetActive(upgrade.CostsAd());
    _backgroundImage->SetSprite(upgrade.Completed() ? _completedBackground : _unlockedBackground);

    const Texts texts = ShowDetails(upgrade);
    // Opens with the tag that closes the "<b>" both button texts begin with.
    const std::string gainLine = "</b>\n<size=11px>" + texts.gain + "</size>";
    _buyButtonText->SetText("<b>" + Utils::MathUtils::PrefixBigNumber(upgrade.NextPrice()) + gainLine);
    _adButtonText->SetText("<b>Watch" + gainLine);
    _completedText->SetText(texts.completed);
}

void UpgradeItem::PurchaseButtonClicked() {
    if (!initialized || !Current().Buy(CurrencyController::Instance().Cash()))
        return;
    AnimatePurchase();
    // Current is asked again so that OnUpgraded sees the level after the purchase.
    OnUpgraded(Current(), false);
}

Engine::Task<> UpgradeItem::AdButtonClicked() {
    if (!initialized || !Current().CostsAd())
        co_return;
    AnimatePurchase();
    // The upgrade may have changed while the ad ran, so it is fetched anew and GrantForAd has the
    // last word. An ad not watched through grants nothing.
    if (co_await WatchRewardedAd() && Current().GrantForAd())
        OnUpgraded(Current(), true);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
