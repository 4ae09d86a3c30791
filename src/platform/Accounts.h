#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Event.h"

#include <string>

namespace QuillmereGames::Fernhollow::Platform {

struct User {
    std::string id;
    bool anonymous = true;
    /// Empty when the provider gives none.
    std::string displayName = {};
};

struct Credential {
    std::string provider;
    std::string identityToken;
};

/// The account authentication service. It remembers the signed-in user from one launch to the next.
class Accounts {
public:
    virtual ~Accounts() = default;

    virtual std::optional<User> CurrentUser() const = 0;

    /// Signs in a new anonymous user.
    virtual Engine::Task<User> SignInAnonymously() = 0;

    /// The sign-in is provisional: until it is confirmed, the next launch still finds the user from before. That gives
    /// the game time to move its save.
    virtual Engine::Task<User> SignInWithCredential(Credential credential) = 0;
    virtual void ConfirmSignIn() = 0;
    virtual void RevertSignIn() = 0;

    virtual void SignOut() = 0;

    Engine::Event<> StateChanged;
};

/// The identity provider's own sign-in, in which the player chooses an account.
class AccountPicker {
public:
    virtual ~AccountPicker() = default;

    /// Gives the chosen account's identity token; cancelled when the player backs out.
    virtual Engine::Task<std::string> SignIn(std::string webClientId) = 0;
};

} // namespace QuillmereGames::Fernhollow::Platform
