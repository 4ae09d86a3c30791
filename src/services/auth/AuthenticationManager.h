#pragma once

#include "foundations/Singleton.h"
#include "platform/Accounts.h"
#include "services/auth/SignInOption.h"

namespace QuillmereGames::Fernhollow::Authentication {

class Authenticator;

/// Owns the signed-in user. Every change of user is a change of saved game, so it also decides what becomes of the
/// game at sign-in, sign-out and deletion. One such operation runs at a time, and nothing is saved while it does.
class AuthenticationManager : public Core::Singleton<AuthenticationManager> {
public:
    struct AuthenticatorDefinition {
        static void Describe(Engine::Fields<AuthenticatorDefinition>& fields);

        SignInOption _signInOption = SignInOption::Default;
        Engine::Ref<Authenticator> _authenticator;
    };

    static void Describe(Engine::Fields<AuthenticationManager>& fields);

    /// Between attempts to sign in a guest for a game that is kept nowhere.
    static constexpr double SIGN_IN_RETRY_INTERVAL = 10;

    bool Initialized() const { return initialized; }
    bool Busy() const { return busy; }
    bool LoggedIn() const { return loggedIn; }
    const std::string& UserId() const { return user.id; }
    bool IsAnonymous() const { return user.anonymous; }

    /// Puts the remembered user, or a new anonymous one, in place, once a deletion that was cut short has been
    /// finished. Calls that overlap share one run.
    Engine::Task<> Init();

    /// An account that has a saved game replaces the anonymous game; one that has none takes it over. If anything
    /// fails, the player stays anonymous and keeps their game.
    Engine::Task<> LoginAsync(SignInOption signInOption);

    /// Deleting removes everything of the account that the game keeps, in the cloud and on this device, but leaves the
    /// account itself with the authentication service. It is noted on the disk first, and once the save has gone, the
    /// next start or sign-in finishes what fails or is cut short.
    ///
    /// Both end as a new anonymous user with a new game. If that user cannot be signed in, the task fails and the game
    /// in memory stays; a sign-out then leaves the player signed in as before. After a deletion that game is stored
    /// nowhere, so a guest is then signed in again every `SIGN_IN_RETRY_INTERVAL` seconds until one is, and the game is
    /// stored as theirs.
    Engine::Task<> LogoutAsync();
    Engine::Task<> DeleteAccountAsync();

private:
    Engine::Task<> Initialize();
    void BeginOperation();
    void EndOperation();
    Authenticator& AuthenticatorFor(SignInOption option) const;
    Engine::Task<> MoveGameToAccount(Platform::Credential credential);
    static Engine::Task<bool> DeleteFromCloud(const std::string& account);
    /// Every step of a deletion, each of which can run again: what a deletion that was cut short or failed left.
    Engine::Task<> FinishDeletion(std::string account);
    /// The texts beside its game, the notes of its sign-ins, and any copy of its nodes.
    static void DeleteFromThisDevice(const std::string& account);
    /// Signs in a new guest with a new game. `forgetFirst` lets the device forget the present user even if that fails.
    Engine::Task<> StartOver(bool forgetFirst);
    Engine::Task<> LoginAnonymousAsync();
    Engine::Task<> SignInGuestForUnownedGame();
    void SetUser(const Platform::User& next);

    std::vector<AuthenticatorDefinition> _authenticatorDefinitions;
    Platform::User user;
    std::optional<Engine::Task<>> initialization;
    bool initialized = false, busy = false, loggedIn = false;
    bool signingInGuest = false;
};

} // namespace QuillmereGames::Fernhollow::Authentication
