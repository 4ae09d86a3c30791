#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::UserInterface {

/// A badge that shows while any of its providers has something. Each listed object stands for every provider on or
/// under it.
class ShowNotification : public Engine::Component {
public:
    static void Describe(Engine::Fields<ShowNotification>& fields);

private:
    void Awake() override;
    void FixedUpdate() override;

    std::vector<Engine::Ref<Engine::SceneObject>> _providers;
    Engine::Ref<Engine::SceneObject> _notificationIcon;
    std::vector<Engine::Ref<Engine::Component>> validatedProviders;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
