#pragma once

#include "engine/scene/Component.h"
#include "foundations/GenericSceneEvent.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Image;
class Label;
class Slider;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::Missions {

class Mission;

/// One mission's row: its progress, and a button to go and work on it or, once it is complete, to claim it.
class UIMissionItem : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIMissionItem>& fields);

    const std::shared_ptr<Missions::Mission>& Mission() const { return mission; }
    void SetMission(std::shared_ptr<Missions::Mission> value);
    void UpdateVisuals();

    /// Raised once the mission has paid, and not when it refused.
    GenericSceneEvent<UIMissionItem&> OnRewardClaimed;
    Engine::Event<> OnLocationOpen;

private:
    void Awake() override;
    void Update(float /*seconds*/) override { UpdateVisuals(); }
    void GoToLocation();
    void Claim();

    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Label> titleText, rewardText, progressText;
    Engine::Ref<Engine::SceneObject> completeRoot, incompleteRoot;
    Engine::Ref<Engine::Button> gotoButton, claimButton;
    Engine::Ref<Engine::Slider> progressBar;

    std::shared_ptr<Missions::Mission> mission;
};

} // namespace QuillmereGames::Fernhollow::Missions
