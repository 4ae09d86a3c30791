#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Pause {

/// Has the offline earnings settled, once, when the player returns to the game. It is off until the first ad has
/// ended, and during every ad.
class AppPause : public Engine::Component {
public:
    /// Null when the scene has none.
    static AppPause* Instance();

    bool IsPauseEnabled() const { return pauseEnabled; }
    void SetIsPauseEnabled(bool enabled) { pauseEnabled = enabled; }

private:
    void OnApplicationFocus(bool focused) override { OnApplicationPause(!focused); }
    void OnApplicationPause(bool paused) override;

    bool pauseEnabled = false;
    bool pauseStarted = false;
};

} // namespace QuillmereGames::Fernhollow::Pause
