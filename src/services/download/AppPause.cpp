/*
 * Follows the player leaving and returning, and has the offline production shown on the return.
 */
#include "services/download/AppPause.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "services/IScreens.h"

namespace QuillmereGames::Fernhollow::Pause {

COMPONENT(AppPause);

AppPause* AppPause::Instance() {
    return Engine::Scene::FindCached<AppPause>();
}

void AppPause::OnApplicationPause(bool paused) {
    if (!pauseEnabled)
        return;
    // Focus and pause may both report the same return; the exchange lets only the first of them
    // through.
    const bool wasPaused = std::exchange(pauseStarted, paused);
    if (wasPaused && !paused)
        IScreens::InScene().ShowOfflineProduction(true);
}

} // namespace QuillmereGames::Fernhollow::Pause
