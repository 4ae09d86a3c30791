#pragma once

#include "ui/framework/AnimatedPopupMenu.h"

namespace QuillmereGames::Fernhollow::UserInterface {

class FadeChildrenWidget;
class NavigationItem;

/// The store. It shows the cards of the offers that are running, and keeps its tab's badge current.
class StoreMenu : public AnimatedPopupMenu {
public:
    static void Describe(Engine::Fields<StoreMenu>& fields);

    static bool IsStarterPackAvailable();
    static void StartStarterPack();
    static bool ShowNavigation();

    void Show() override;
    void Hide() override;

private:
    void Update(float) override;

    Engine::Ref<NavigationItem> _storeNavigation;
    Engine::Ref<FadeChildrenWidget> _childWidgets;
    Engine::Ref<Engine::SceneObject> _dailyOffer, _starterPack;
    bool initialized = false;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
