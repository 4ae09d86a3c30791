#pragma once

#include "ui/framework/AnimatedPopupMenu.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

class FadeChildrenWidget;

/// Offers the removal of interstitials, and tells the screen controller whether the player bought it.
class RemoveAdsMenu : public AnimatedPopupMenu {
public:
    static void Describe(Engine::Fields<RemoveAdsMenu>& fields);

    void Show() override;
    void Hide() override;

private:
    void Start() override { Initialize().Forget(); }
    Engine::Task<> Initialize();
    Engine::Task<> OnAdsRemovePurchaseClicked();
    void OnCloseClicked();

    std::string _productId;
    std::vector<Engine::Ref<Engine::Button>> _closeButtons;
    Engine::Ref<Engine::Button> _purchaseButton;
    Engine::Ref<Engine::Label> _priceText;
    Engine::Ref<FadeChildrenWidget> _windowFade;
    bool buying = false;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
