#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class CanvasGroup;
class Image;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// A tab of the bottom bar, which a click on its button makes the current one. Being the current tab and being locked
/// are both kept as its button not being interactable, so each reads as the other.
class NavigationItem : public Engine::Component {
public:
    static void Describe(Engine::Fields<NavigationItem>& fields);

    bool Active() const;
    void SetActive(bool active);
    bool Locked() const { return Active(); }
    void SetLocked(bool locked);
    bool NotificationActive() const { return notificationActive; }
    void SetNotificationActive(bool active);

private:
    void OnLoaded() override;
    void Awake() override;

    Engine::Ref<Engine::Image> _activeIcon, _inactiveIcon, _lockedImage;
    Engine::Ref<Engine::SceneObject> _activeRect, _text;
    Engine::Ref<Engine::CanvasGroup> _notification;

    Engine::Ref<Engine::Button> button;
    float activePosition = 0, inactiveTextPosition = 0;
    bool notificationActive = false;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
