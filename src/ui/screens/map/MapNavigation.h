#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Slider;
}

namespace QuillmereGames::Fernhollow::UserInterface {

class NavigationItem;

/// On the map's tab: a bar for how near the next island is, and the tab's badge once it can be unlocked.
class MapNavigation : public Engine::Component {
public:
    static void Describe(Engine::Fields<MapNavigation>& fields);

    /// From 0 to 1, or -1 when no island is left to unlock.
    static float CalculateNextLevelCurrency();

private:
    void FixedUpdate() override;

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<NavigationItem> _nav;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
