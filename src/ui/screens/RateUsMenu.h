#pragma once

#include "ui/framework/AnimatedPopupMenu.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

class Widget;

/// Walks the player through a chain of authored steps. The step reached is saved; -1 means done for good.
class RateUsMenu : public AnimatedPopupMenu {
public:
    static void Describe(Engine::Fields<RateUsMenu>& fields);

    /// Whether the saved step is one of the chain's, so that there is something to show.
    bool HasStepToShow() const;

    void ShowStep(int index);
    void Close();

private:
    void OnShowAnimationFinished() override;
    void OnCloseAnimationFinished() override;

    std::vector<Engine::Ref<Widget>> _rateFlowSteps;
};

/// The step of the chain that thanks the player with crystals. Collecting them moves the chain on in the same tap.
class RateUsReward : public Engine::Component {
public:
    static void Describe(Engine::Fields<RateUsReward>& fields);

private:
    void Start() override;
    void OnRewardCollect();

    int _crystalsReward = 0;
    int _step = 0, _nextStep = -1;
    Engine::Ref<Engine::Label> _rewardText, _descriptionText;
    Engine::Ref<Engine::Button> _rewardCollectButton;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
