#pragma once

#include "ui/framework/Menu.h"

namespace QuillmereGames::Fernhollow::Engine {
class CanvasGroup;
class RectTransform;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// A screen whose window slides up as it fades in. It stays active while it is closed, so its per-frame work goes on.
/// Showing and hiding each cancel the other's animation.
class AnimatedPopupMenu : public Menu {
public:
    static void Describe(Engine::Fields<AnimatedPopupMenu>& fields);

    void Setup() override;
    void Show() override;
    void Hide() override;

protected:
    virtual void OnCloseAnimationFinished();
    virtual void OnShowAnimationFinished() {}

private:
    float LoweredPosition() const;

    Engine::Ref<Engine::RectTransform> _moduleRoot;
    float _fadeInSpeed = 0.25f;
    float _fadeOutSpeed = 0.1f;
    Engine::Ref<Engine::CanvasGroup> group;
    float moduleVerticalPos = 0;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
