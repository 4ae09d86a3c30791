/*
 * Shows an island's card in one of three states and handles its purchase and travel. Update
 * derives the state afresh from IslandChain each frame, so the handlers change only the game's
 * data and the card follows by itself. PurchaseLevel unlocks the island. EnterLevel switches the
 * scene if needed, records the island as opened and shows the build menu.
 */
#include "ui/screens/map/MapButton.h"

#include "analytics/AnalyticsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundations/MathUtils.h"
#include "model/design/GameDesign.h"
#include "model/economy/IslandChain.h"
#include "model/state/RuntimeData.h"
#include "services/download/IslandDownloadManager.h"
#include "ui/framework/MainMenusController.h"
#include "ui/framework/ScreenHelpers.h"
#include "world/audio/AudioManager.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Download::IslandDownloadManager;
using Gameplay::GameDesign;
using Runtime::RuntimeData;
namespace IslandChain = Gameplay::IslandChain;

namespace {
constexpr float OPENED_ISLAND_SCALE = 1.25f;
}

COMPONENT(MapButton);

void MapButton::Describe(Engine::Fields<MapButton>& fields) {
    FIELDS(_id, _button, _purchaseButton, _lockedObject, _mainImage, _glowObject, _doneObject, _progressContainer,
           _unlockContainer, _progressText, _unlockText, _unlockSlider, _openSoundEffect, _unlockSoundEffect);
}

void MapButton::Awake() {
    _button->OnClick.AddListener(this, &MapButton::EnterLevel);
    _purchaseButton->OnClick.AddListener(this, &MapButton::PurchaseLevel);
}

void MapButton::Update(float) {
    if (!EconomyIsReady())
        return;
    auto& data = RuntimeData::Instance();
    // Also stores the result in the save's record. This comes before the screen check so that
    // cards scrolled out of view keep their records up to date too.
    const bool unlocked = data.Progress().GetSet(_id, true)->Purchased = IslandChain::IsUnlocked(_id);
    if (!IsOnCurrentScreen(*this))
        return;

    // Not reachable means locked, reachable but not unlocked means for sale, and both together
    // mean open to enter.
    const bool reachable = IslandChain::PreviousUnlocked(_id);
    const bool opened = reachable && data.Levels().OpenedBuildSet == _id;
    _lockedObject->SetActive(!reachable);
    _button->SetInteractable(reachable && unlocked);
    _glowObject->SetActive(opened);
    _mainImage->Transform().SetLocalScale(Engine::Vec3(opened ? OPENED_ISLAND_SCALE : 1));
    ShowBuildProgress(reachable && unlocked);
    ShowPrice(reachable && !unlocked);
}

void MapButton::ShowBuildProgress(bool unlocked) const {
    const auto record = RuntimeData::Instance().Progress().GetSet(_id, true);
    int total = 0, built = 0;
    for (const auto& item : GameDesign::BUILD_SETS().at(_id)->Items()) {
        total += item->StagesCount();
        built += record->GetItemProgress(item->Id());
    }
    _progressContainer->SetActive(unlocked);
    _doneObject->SetActive(unlocked && built == total);
    _progressText->Object().SetActive(unlocked && built != total);
    // Cutting off the fraction keeps an unfinished island below 100: 199 of 200 stages show as
    // 99%. At equality the done mark replaces this text.
    _progressText->SetText(std::to_string(static_cast<int>(static_cast<float>(built) / total * 100)) + "%");
}

// The purchase button and the price never show together: once the island can be unlocked, the
// button takes the place of the slider and price.
void MapButton::ShowPrice(bool next) const {
    const bool affordable = IslandChain::CanUnlock(_id);
    _purchaseButton->Object().SetActive(affordable);
    _unlockContainer->SetActive(next && !affordable);
    // The slider and text are hidden in these cases, so they need no new values.
    if (!next || affordable)
        return;
    const BigNumber& price = GameDesign::BUILD_SETS().at(_id)->PriceCash();
    _unlockSlider->SetValue(IslandChain::Nearness(price));
    _unlockText->SetText(Utils::MathUtils::PrefixBigNumber(price));
}

void MapButton::PurchaseLevel() {
    // Unlock decides, whatever the button showed when it was tapped. A refusal leaves no sound and
    // no event.
    if (!IslandChain::Unlock(_id))
        return;
    Audio::AudioManager::Instance()->PlaySound(_unlockSoundEffect);
    Analytics::AnalyticsManager::Instance().OnUnlockIsland("Level_" + std::to_string(_id));
}

Engine::Task<> MapButton::EnterLevel() {
    auto& menus = *MainMenusController::Instance();
    // Tapping again while a switch is loading does nothing, so two switches are not started from
    // here at once.
    if (!IslandChain::IsUnlocked(_id) || menus.IsLoading())
        co_return;
    Audio::AudioManager::Instance()->PlaySound(_openSoundEffect);

    // After a switch that failed, the island in the scene need not be the one that the save has opened.
    if (IslandDownloadManager::Instance().CurrentIslandName() != IslandDownloadManager::PackageName(_id))
        co_await menus.SwitchLevel(_id);
    // Written after the switch has been awaited. The build sheet's panels watch this value and
    // load the new island's rows when it changes.
    RuntimeData::Instance().Levels().OpenedBuildSet = _id;
    menus.ShowBuildMenu();
}

} // namespace QuillmereGames::Fernhollow::UserInterface
