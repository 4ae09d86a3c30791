#pragma once

#include <functional>

namespace QuillmereGames::Fernhollow {

/// What the services ask of the screens, which lie above them. The screen controller implements it.
class IScreens {
public:
    /// The scene's screen controller; a scene without one is a `NullReferenceError`.
    static IScreens& InScene();

    virtual void ShowLoading() = 0;
    virtual void SetLoadingProgress(float value) = 0;

    /// Settles the player's absence, by the popup or silently.
    virtual void ShowOfflineProduction(bool showBuildMenuFallback) = 0;

    /// Offers the removal of interstitials. Exactly one of the two callbacks is called, later.
    virtual void ShowRemoveAds(std::function<void()> removeAdsBought, std::function<void()> removeAdsCanceled) = 0;

protected:
    ~IScreens() = default;
};

} // namespace QuillmereGames::Fernhollow
