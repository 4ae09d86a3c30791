/*
 * Turns the price of the next island into one number per fixed tick and drives both tab widgets
 * from it, so the bar and the badge are never on together.
 */
#include "ui/screens/map/MapNavigation.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Slider.h"
#include "model/economy/IslandChain.h"
#include "ui/framework/NavigationItem.h"
#include "ui/framework/ScreenHelpers.h"

namespace QuillmereGames::Fernhollow::UserInterface {

COMPONENT(MapNavigation);

void MapNavigation::Describe(Engine::Fields<MapNavigation>& fields) {
    FIELDS(_slider, _nav);
}

float MapNavigation::CalculateNextLevelCurrency() {
    const BigNumber price = Gameplay::IslandChain::GetNextLevelPrice();
    return price.IsZero() ? -1 : Gameplay::IslandChain::Nearness(price);
}

void MapNavigation::FixedUpdate() {
    // Here -1 also covers the times with nothing to show and switches both off. At 0.4 the bar
    // shows, and from 1 the badge takes over.
    const float nearness = EconomyIsReady() && !_nav->Active() ? CalculateNextLevelCurrency() : -1;
    _nav->SetNotificationActive(nearness >= 1);
    _slider->Object().SetActive(nearness >= 0 && nearness < 1);
    _slider->SetValue(nearness);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
