#pragma once

#include "ui/framework/Menu.h"

namespace QuillmereGames::Fernhollow::Engine {
class CanvasGroup;
class Image;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// The drifting pattern behind the screens that do not show the island.
class MenuBackground : public Engine::Component {
public:
    static void Describe(Engine::Fields<MenuBackground>& fields);

    void Show();
    void Hide();

private:
    void Awake() override;
    void Update(float seconds) override;

    Engine::Ref<Engine::Image> _backgroundImage;
    float _backgroundOffsetSpeed = 0.02f;
    float _fadeInSpeed = 0.25f;
    float _fadeOutSpeed = 0.1f;
    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Vec2 backgroundOffset{0};
    bool opened = false;
};

/// Keeps at most one screen current. There is no way back but to ask for the former screen again.
class MenuContainer : public Engine::Component {
public:
    static void Describe(Engine::Fields<MenuContainer>& fields);

    const Engine::Ref<Menu>& Current() const { return current; }

    virtual void ShowMenu(Engine::Ref<Menu> menu, bool changeSiblingIndex);
    void CloseCurrentMenu();

private:
    int _activeMenuSiblingIndex = 1;
    Engine::Ref<MenuBackground> _background;
    Engine::Ref<Menu> current;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
