/*
 * Starts the authentication and wires two buttons to signing in and out. `Update` asks for the
 * current user afresh and shows just one of the buttons, so they follow a change whatever caused
 * it.
 */
#include "devtools/DebugSignIn.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "services/auth/AuthenticationManager.h"
#include "ui/framework/MainMenusController.h"

namespace QuillmereGames::Fernhollow::DevTools {

using Authentication::AuthenticationManager;
using Authentication::SignInOption;

COMPONENT(DebugSignIn);

void DebugSignIn::Describe(Engine::Fields<DebugSignIn>& fields) {
    FIELDS(_signInButton, _signOutButton, _mainMenu);
}

void DebugSignIn::Awake() {
    AuthenticationManager::Instance().Init().Forget();
    _signInButton->OnClick.AddListener(this, &DebugSignIn::SignIn);
    _signOutButton->OnClick.AddListener(this, &DebugSignIn::SignOut);
}

void DebugSignIn::Update(float) {
    const auto user = Engine::Service<Platform::Accounts>().CurrentUser();
    // An anonymous user counts as signed out and still gets the sign-in button.
    const bool signedIn = user && !user->anonymous;
    _signInButton->Object().SetActive(!signedIn);
    _signOutButton->Object().SetActive(signedIn);
}

Engine::Task<> DebugSignIn::SignIn() {
    // The screen controller is optional; without it the manager is called directly, here and in
    // `SignOut`.
    if (_mainMenu)
        return _mainMenu->SignInAsync(SignInOption::Default);
    return AuthenticationManager::Instance().LoginAsync(SignInOption::Default);
}

Engine::Task<> DebugSignIn::SignOut() {
    return _mainMenu ? _mainMenu->SignOutAsync() : AuthenticationManager::Instance().LogoutAsync();
}

} // namespace QuillmereGames::Fernhollow::DevTools
