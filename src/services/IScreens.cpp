/*
 * Finds the scene's screen controller and throws if there is none, so callers need no null check.
 */
#include "services/IScreens.h"

#include "engine/base/Errors.h"
#include "engine/scene/Scene.h"

namespace QuillmereGames::Fernhollow {

IScreens& IScreens::InScene() {
    if (auto* screens = Engine::Scene::Find<IScreens>())
        return *screens;
    throw Engine::NullReferenceError("The scene has no screen controller.");
}

} // namespace QuillmereGames::Fernhollow
