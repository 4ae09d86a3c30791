#pragma once

#include "engine/async/Task.h"

#include <functional>
#include <string>

namespace QuillmereGames::Fernhollow {

/// What the services ask of the screens, which lie above them. The screen controller implements it.
class IScreens {
public:
    /// The scene's screen controller; a scene without one is a `NullReferenceError`.
    static IScreens& InScene();

    virtual void ShowLoading() = 0;
    virtual void SetLoadingProgress(float value) = 0;
    /// Tells the player on the loading screen that the start has stopped, and why, and whether nothing of theirs was
    /// deleted. Completes when they ask to try again; the screen also offers to quit.
    virtual Engine::Task<> ShowStartFailure(std::string whatFailed, std::string reason, bool nothingDeleted) = 0;
    /// Puts a line on the loading screen, in place of its messages, that says what the start waits for. An empty one
    /// takes it away, and so does a failure.
    virtual void ShowStartWait(std::string whatIsAwaited) = 0;

    /// Settles the player's absence, by the popup or silently.
    virtual void ShowOfflineProduction(bool showBuildMenuFallback) = 0;

    /// Offers the removal of interstitials. Exactly one of the two callbacks is called, later.
    virtual void ShowRemoveAds(std::function<void()> removeAdsBought, std::function<void()> removeAdsCanceled) = 0;

protected:
    ~IScreens() = default;
};

} // namespace QuillmereGames::Fernhollow
