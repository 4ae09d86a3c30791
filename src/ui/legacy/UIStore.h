#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class ScrollView;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UI {
class UIBuyCurrencyContainer;
}

namespace QuillmereGames::Fernhollow {

/// The older store window. Its own object stays active so that it can be found; `root` is what shows, and content
/// wires whatever hides it again.
class UIStore : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIStore>& fields);

    /// Shows the window at once, and the top of its list two frames later.
    void Open();
    /// Does nothing: a cash button pays by itself.
    void OnEventCurrencyPurchased(const std::string& /*amount*/) {}

private:
    Engine::Task<> ScrollToTopOnceSettled();

    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::ScrollView> _scroll;
    Engine::Ref<UI::UIBuyCurrencyContainer> cashContainer;
};

/// Opens the scene's older store window, if there is one.
class UIStoreButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIStoreButton>& fields);

private:
    void Awake() override;

    Engine::Ref<Engine::Button> storeButton;
};

} // namespace QuillmereGames::Fernhollow
