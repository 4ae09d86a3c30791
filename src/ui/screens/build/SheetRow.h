#pragma once

#include "ui/framework/ScreenHelpers.h"

namespace QuillmereGames::Fernhollow::Engine {
class CanvasGroup;
}

namespace QuillmereGames::Fernhollow::UserInterface {

/// A row of one of the build sheet's two lists. It starts transparent, fades with its panel and jumps when bought.
class SheetRow : public Engine::Component {
public:
    static void Describe(Engine::Fields<SheetRow>& fields);

    virtual void Show();
    virtual void Hide();
    void AnimatePurchase() { pulse.Play(*this, _fadePurchaseFactor, _fadePurchaseSpeed); }

protected:
    void OnLoaded() override;
    Engine::Tween FadeOut();

private:
    float _fadePurchaseFactor = 1.3f;
    float _fadePurchaseSpeed = 0.4f;
    float _fadeInSpeed = 0.2f;
    float _fadeOutSpeed = 0.1f;
    Engine::Ref<Engine::CanvasGroup> group;
    Pulse pulse;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
