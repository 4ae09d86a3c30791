/*
 * Draws one build item as locked, on offer or finished, and carries out its purchases. Each
 * physics step calls Refresh, which gathers the values that the look depends on and redraws when
 * one of them has changed. ShowOffer stores the number of stages it priced, and BuyButtonClicked
 * buys exactly that number. SetDesign has to run before the row is shown or refreshed, because
 * everything else reads the site that it sets.
 */
#include "ui/screens/build/BuildItem.h"

#include "analytics/AnalyticsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundations/MathUtils.h"
#include "foundations/StringExtensions.h"
#include "model/economy/CurrencyController.h"
#include "services/ads/AdsManager.h"
#include "world/audio/AudioManager.h"
#include "world/camera/CameraController.h"

#include <fmt/core.h>

#include <algorithm>

namespace QuillmereGames::Fernhollow::UserInterface {

using Gameplay::BuildItemState;
using Utils::MathUtils;

namespace {
const Currencies::Currency& Cash() {
    return Currencies::CurrencyController::Instance().Cash();
}
} // namespace

COMPONENT(BuildItem);

void BuildItem::Describe(Engine::Fields<BuildItem>& fields) {
    fields.Inherit<SheetRow>();
    FIELDS(_titleText, _requirementsTitleText, _requirementsText, _buyBtnText, _buildBarText, _totalIncomeText,
           _iconImage, _background, _iconButton, _buyBtn, _buildBarProgress, _buildBarRequirements, _requirementsParent,
           _buttonsRoot, _unlockedRoot, _buildBarRoot, _buildBarFinished, _lockedBackground, _unlockedBackground,
           _finishedBackground, _buildSoundEffect, _finishedSoundEffect);
}

// One value for all rows of the running game, returned by reference so that BuildAmount can write
// it. It starts at 0, the "MAX" choice, until a state has been set.
int& BuildItem::AMOUNT() {
    struct Chosen {
        int amount = 0;
    };
    return Engine::GameLocal<Chosen>().amount;
}

void BuildItem::Awake() {
    _buyBtn->OnClick.AddListener(this, &BuildItem::BuyButtonClicked);
    _iconButton->OnClick.AddListener(this, &BuildItem::IconClicked);
    SetNextItemBar(0);
    // Rows start out inactive; Show activates them.
    Object().SetActive(false);
}

void BuildItem::SetDesign(const Gameplay::BuildSite& shownSite) {
    site = shownSite;
    _titleText->SetText(site->Design().Name());
    _requirementsTitleText->SetText(site->Design().Name());
    _iconImage->SetSprite(site->Design().Icon());
    // Starting from the site's present state keeps an item that is already unlocked or finished
    // from counting as a change, and so from showing an ad, at the first refresh.
    previousState = site->GetState();
}

// A value of 0 hides the marker altogether.
void BuildItem::SetNextItemBar(float value) {
    _buildBarRequirements->SetValue(value);
    _buildBarRequirements->Object().SetActive(value > 0);
}

void BuildItem::Show() {
    Object().SetActive(true);
    SheetRow::Show();
    // Draws at once, so the row does not appear with old content until the next physics step.
    Refresh();
}

void BuildItem::Hide() {
    // Deactivating waits for the end of the fade, which would otherwise not be seen.
    FadeOut().OnComplete([this] { Object().SetActive(false); });
}

void BuildItem::Refresh() {
    // The count is part of the inputs because a requirement can be met by progress on another item
    // while this one's own progress stays the same.
    const auto met = std::ranges::count_if(site->Design().Requirements(), [&](auto& r) { return site->IsMet(r); });
    const Inputs inputs{Cash().Balance(), AMOUNT(), site->Progress(), static_cast<int>(met)};
    // Stores the new inputs and compares the old ones in one step. On the first call there are no
    // old ones, so the row is drawn.
    if (std::exchange(shownFor, inputs) == inputs)
        return;

    const BuildItemState state = site->GetState();
    ShowParts(state);
    if (state == BuildItemState::Finished)
        _totalIncomeText->SetText("<size=12px>Total Income</size>\n" +
                                  MathUtils::PrefixBigNumber(site->CalculateBuildProduction()) + "/s");
    else if (state == BuildItemState::Unlocked)
        ShowOffer(inputs.balance);
    else
        _requirementsText->SetText(RequirementsText());
    // Comes after the redraw, so the row already shows its new state when an ad is requested.
    ShowInterstitialOnChange(state);
}

// Locked shows the requirements alone. Unlocked and finished share the button and content roots,
// within which the build bar and buy button give way to the finished bar and the income text.
void BuildItem::ShowParts(BuildItemState state) const {
    const bool locked = state == BuildItemState::Locked, finished = state == BuildItemState::Finished;
    _requirementsParent->SetActive(locked);
    _buttonsRoot->SetActive(!locked);
    _unlockedRoot->SetActive(!locked);
    _buildBarRoot->SetActive(!locked && !finished);
    _buyBtn->Object().SetActive(!locked && !finished);
    _buildBarFinished->SetActive(finished);
    _totalIncomeText->Object().SetActive(finished);
    _background->SetSprite(locked ? _lockedBackground : finished ? _finishedBackground : _unlockedBackground);
}

void BuildItem::ShowOffer(const BigNumber& balance) {
    // Kept for BuyButtonClicked, so a tap buys what the label offered. With 10 chosen it is 10;
    // with 0 it is the number of steps that the balance allows.
    amount = AMOUNT() > 0 ? AMOUNT() : site->GetStepsAvailable(balance);
    const auto price = site->CalculateBuildPrice(amount);
    _buyBtnText->SetText(fmt::format("<b>{}</b>\n<size=11px>+{}/s</size>",
                                     price ? MathUtils::PrefixBigNumber(*price) : "-",
                                     MathUtils::PrefixBigNumber(site->CalculateAddedBuildProduction(amount))));
    _buyBtn->SetInteractable(price && balance > *price);
    _buildBarText->SetText(fmt::format("{}/{}", site->Progress(), site->MaxProgress()));
    _buildBarProgress->SetValue(static_cast<float>(site->Progress()) / site->MaxProgress());
}

// A text written in the design takes precedence. Otherwise requirements are joined by slashes, as
// in "Barn 10 / Mill 5", with those already met in white.
std::string BuildItem::RequirementsText() const {
    const auto& design = Site().Design();
    if (!design.RequirementsText().empty())
        return design.RequirementsText();

    std::string text;
    for (const auto& requirement : design.Requirements()) {
        // A line breaks only after a separator, never within a requirement.
        const std::string part =
            Utils::StringExtensions::Unbroken(fmt::format("{} {}", requirement.item->Name(), requirement.stages));
        text +=
            (text.empty() ? "" : "\u00A0/ ") + (site->IsMet(requirement) ? "<color=white>" + part + "</color>" : part);
    }
    return text;
}

// Reacts to a single step forward, locked to unlocked or unlocked to finished. Storing the state
// every time means that one change asks for one ad; a jump from locked straight to finished asks
// for none.
void BuildItem::ShowInterstitialOnChange(BuildItemState state) {
    const BuildItemState before = std::exchange(previousState, state);
    if ((before == BuildItemState::Locked && state == BuildItemState::Unlocked) ||
        (before == BuildItemState::Unlocked && state == BuildItemState::Finished))
        Advertisement::AdsManager::Instance().ShowInterstitialAd().Forget();
}

void BuildItem::BuyButtonClicked() {
    // Must be read before Build, which moves the progress on.
    const bool firstStage = site->Progress() == 0;
    if (!site->Build(Cash(), amount))
        return;

    auto& analytics = Analytics::AnalyticsManager::Instance();
    const std::string set = fmt::format("Level_{}", site->IslandId());
    // Buying all stages of an untouched item at once reports both its start and its completion.
    // Ids are sent one higher, so id 0 goes out as 1.
    if (firstStage)
        analytics.OnStartItem(set, Id() + 1);
    if (site->Finished())
        analytics.OnCompleteItem(set, Id() + 1);

    AnimatePurchase();
    Audio::AudioManager::Instance()->PlaySound(site->Finished() ? _finishedSoundEffect : _buildSoundEffect);
    IconClicked();
    // A second tap may come before the next physics step.
    Refresh();
}

void BuildItem::IconClicked() {
    CameraControls::CameraController::Instance().SetTarget(site->Design().SceneItem());
}

} // namespace QuillmereGames::Fernhollow::UserInterface
