#include "services/auth/FirebaseHelpers.h"

#include "engine/async/Time.h"
#include "engine/scene/Fields.h"
#include "foundations/Logger.h"
#include "platform/RealtimeDatabase.h"

namespace QuillmereGames::Fernhollow::Authentication {

COMPONENT(FirebaseAuthManager);
COMPONENT(FirebaseMessagingInit);

Engine::Task<> FirebaseAuthManager::Init() {
    auth = &Engine::Service<Platform::Accounts>();
    auth->StateChanged.AddListener(this, &FirebaseAuthManager::AuthStateChanged);
    co_return;
}

void FirebaseAuthManager::SignOut() {
    Auth().SignOut();
}

Engine::Task<> FirebaseAuthManager::SignInWithCredential(Platform::Credential credential) {
    try {
        co_await Auth().SignInWithCredential(std::move(credential));
        Auth().ConfirmSignIn();
        Logger::LogOnMainThread("Successful sign in.");
    } catch (const Engine::OperationCanceled&) {
        co_return;
    } catch (...) {
        Logger::LogExceptionOnMainThread(std::current_exception(), "Sign in failed.");
    }
}

Platform::Accounts& FirebaseAuthManager::Auth() const {
    if (!auth)
        throw Engine::InvalidOperationError("FirebaseAuthManager not initialized.");
    return *auth;
}

Engine::Task<std::optional<std::string>> FirebaseDatabaseExtensions::GetValueAsync(std::string path,
                                                                                   int timeoutMilliseconds) {
    const double deadline = Engine::Time::Now() + timeoutMilliseconds / 1000.0;
    const auto read = Engine::Service<Platform::RealtimeDatabase>().Read(std::move(path));
    co_await Engine::WaitUntil([&] { return read.IsDone() || Engine::Time::Now() >= deadline; });
    if (!read.IsDone())
        throw TimeoutError("Database get value request timed out.");
    co_return read.Result();
}

} // namespace QuillmereGames::Fernhollow::Authentication
