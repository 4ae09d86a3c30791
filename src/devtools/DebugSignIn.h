#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
}

namespace QuillmereGames::Fernhollow::UserInterface {
class MainMenusController;
}

namespace QuillmereGames::Fernhollow::DevTools {

/// Starts the authentication, and offers to sign in or out, whichever applies. With the screen controller the change
/// goes behind the loading screen, as the player's does.
class DebugSignIn : public Engine::Component {
public:
    static void Describe(Engine::Fields<DebugSignIn>& fields);

private:
    void Awake() override;
    void Update(float) override;

    Engine::Task<> SignIn();
    Engine::Task<> SignOut();

    Engine::Ref<Engine::Button> _signInButton, _signOutButton;
    Engine::Ref<UserInterface::MainMenusController> _mainMenu;
};

} // namespace QuillmereGames::Fernhollow::DevTools
