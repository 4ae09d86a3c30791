#pragma once

#include "engine/animation/Tween.h"
#include "engine/async/Task.h"

namespace QuillmereGames::Fernhollow::UserInterface {

/// True once start-up has brought up the saved game, the currencies and the boosts.
bool EconomyIsReady();

/// Whether the component is on the screen that is current. Closed screens stay active, and need not redraw.
bool IsOnCurrentScreen(const Engine::Component& component);

/// Shows a rewarded ad and says whether its reward was earned. Any other outcome is logged.
Engine::Task<bool> WatchRewardedAd();

/// The jump that a card makes when it is bought: its scale shakes toward `factor` and ends at 1.
class Pulse {
public:
    Engine::Tween Play(Engine::Component& target, float factor, float seconds);

private:
    Engine::Tween running;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
