#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Toggle;
}

namespace QuillmereGames::Fernhollow {

/// A tab of the quests window, with one look while it is open and another while it is not. The open tab takes no taps,
/// since a second one would switch it off and leave no tab marked.
class UITabButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<UITabButton>& fields);

    void SetStateWithoutNotify(bool isOn);

    Engine::Event<> OnTabOpen, OnTabClose;

private:
    void Awake() override;
    void OnToggled(bool isOn);

    Engine::Ref<Engine::Toggle> button;
    Engine::Ref<Engine::SceneObject> activeState, inactiveState;

    bool settingToggle = false;
};

} // namespace QuillmereGames::Fernhollow
