#pragma once

#include "ui/framework/AnimatedPopupMenu.h"

namespace QuillmereGames::Fernhollow::UserInterface {

class MenuTab;
class Widget;

/// The popup with a page of boosts and a page of time warps. It opens on whichever its opener asks for.
class BoostersMenu : public AnimatedPopupMenu {
public:
    static void Describe(Engine::Fields<BoostersMenu>& fields);

    void ShowBoosts() { ShowPage(true); }
    void ShowTimewarps() { ShowPage(false); }
    void ToggleBoosts() { Toggle(true); }
    void ToggleTimewarp() { Toggle(false); }

private:
    void OnCloseAnimationFinished() override;
    void LeaveOtherPage(bool boosts);
    void ShowPage(bool boosts);
    void Toggle(bool boosts);
    Engine::Routine ShowPageAfterDelay(bool boosts);

    Engine::Ref<MenuTab> _boostsTab, _timewarpsTab;
    Engine::Ref<Widget> _boosts, _timewarps;
    float _delayBetweenTabs = 0.3f;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
