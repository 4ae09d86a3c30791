/*
 * Shows one mission and passes the player's taps on to it. Title, icon and reward are set once per
 * mission, while the state that can change is read again on each update. A claim goes through the
 * mission first, and the outside world hears of it just when it has paid.
 */
#include "liveops/missions/UIMissionItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "liveops/missions/Mission.h"
#include "ui/framework/UIAnimations.h"
#include "world/audio/AudioManager.h"

namespace QuillmereGames::Fernhollow::Missions {

COMPONENT(UIMissionItem);

void UIMissionItem::Describe(Engine::Fields<UIMissionItem>& fields) {
    FIELDS(iconImage, titleText, completeRoot, incompleteRoot, gotoButton, claimButton, rewardText, progressText,
           progressBar);
}

void UIMissionItem::Awake() {
    gotoButton->OnClick.AddListener(this, &UIMissionItem::GoToLocation);
    claimButton->OnClick.AddListener(this, &UIMissionItem::Claim);
}

void UIMissionItem::SetMission(std::shared_ptr<Missions::Mission> value) {
    mission = std::move(value);
    // Reads from the field, because the parameter was emptied by the move.
    titleText->SetText(mission->Title);
    iconImage->SetSprite(mission->Icon);
    rewardText->SetText(std::to_string(mission->Reward));
    UpdateVisuals();
}

void UIMissionItem::UpdateVisuals() {
    // Updates may come before SetMission has given the row a mission.
    if (!mission)
        return;
    const bool complete = mission->CanCollect();
    completeRoot->SetActive(complete);
    incompleteRoot->SetActive(!complete);
    gotoButton->SetInteractable(mission->CanOpenLocation());
    progressText->SetText(mission->ProgressText());
    progressBar->SetValue(mission->Progress());
}

void UIMissionItem::GoToLocation() {
    mission->OpenLocation();
    OnLocationOpen.Invoke();
}

void UIMissionItem::Claim() {
    if (!mission->Collect())
        return;
    UserInterface::UIAnimations::Instance().PlayCrystalsEffect(claimButton->Transform().Position(), 5);
    if (auto* audio = Audio::AudioManager::Instance())
        audio->PlaySound("PrizeCollect");
    // Comes last, because the listener may give this row another mission or destroy it, and the
    // effect above needs the button's position.
    OnRewardClaimed.Invoke(*this);
}

} // namespace QuillmereGames::Fernhollow::Missions
