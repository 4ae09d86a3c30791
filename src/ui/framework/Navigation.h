#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::UserInterface {

class NavigationItem;

/// The bottom tab bar, with at most one tab highlighted.
class Navigation : public Engine::Component {
public:
    void SetActive(const Engine::Ref<NavigationItem>& item);

private:
    Engine::Ref<NavigationItem> current;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
