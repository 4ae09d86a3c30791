#pragma once

#include "engine/base/Errors.h"
#include "engine/scene/Component.h"
#include "platform/Accounts.h"

#include <map>

// Direct access to the backend, past the game's own managers. The game itself does not go this way.
namespace QuillmereGames::Fernhollow::Authentication {

/// Signs the account service in and out without touching the saved game.
class FirebaseAuthManager : public Engine::Component {
public:
    Engine::Task<> Init();
    void SignOut();

    /// Logs the outcome instead of passing it on.
    Engine::Task<> SignInWithCredential(Platform::Credential credential);

private:
    void AuthStateChanged() {}
    Platform::Accounts& Auth() const;

    Platform::Accounts* auth = nullptr;
};

class FirebaseMessagingInit : public Engine::Component {};

struct DBUser {
    std::map<std::string, std::string> gameSave;
};

struct TimeoutError : Engine::Error {
    using Error::Error;
};

namespace FirebaseDatabaseExtensions {
/// The node's JSON text, or nothing for a missing node; a `TimeoutError` when the read takes longer than the limit.
Engine::Task<std::optional<std::string>> GetValueAsync(std::string path, int timeoutMilliseconds);
} // namespace FirebaseDatabaseExtensions

} // namespace QuillmereGames::Fernhollow::Authentication
