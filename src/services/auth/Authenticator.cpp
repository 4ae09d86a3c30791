#include "services/auth/Authenticator.h"

#include "engine/scene/Fields.h"
#include "platform/Settings.h"

namespace QuillmereGames::Fernhollow::Authentication {

COMPONENT(GoogleAuthenticator);
COMPONENT(AppleIdAuthenticator);
COMPONENT(EditorAuthenticator);

Engine::Task<Platform::Credential> GoogleAuthenticator::GetCredential() {
    std::string token = co_await Engine::Service<Platform::AccountPicker>().SignIn(Platform::Setting("webClientId"));
    co_return Platform::Credential{"google", std::move(token)};
}

Engine::Task<Platform::Credential> AppleIdAuthenticator::GetCredential() {
    throw NotSupportedError("Apple Id authentication not supported on this platform");
}

Engine::Task<Platform::Credential> EditorAuthenticator::GetCredential() {
    throw NotSupportedError("Editor authentication not supported on this platform");
}

} // namespace QuillmereGames::Fernhollow::Authentication
