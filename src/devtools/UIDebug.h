#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::DevTools {

/// Marks the log of a debug overlay.
class UIDebugLog : public Engine::Component {};

/// Takes a debug overlay out of the scene before it is ever seen.
class UIDebug : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIDebug>& fields);

private:
    void Awake() override;

    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<UIDebugLog> _log;
};

} // namespace QuillmereGames::Fernhollow::DevTools
