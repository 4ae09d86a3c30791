#pragma once

#include "engine/base/Errors.h"
#include "engine/scene/Component.h"
#include "platform/Accounts.h"

namespace QuillmereGames::Fernhollow::Authentication {

struct NotSupportedError : Engine::Error {
    using Error::Error;
};

/// An identity provider: it has the player prove who they are, and gives a credential for the account service.
class Authenticator : public Engine::Component {
public:
    virtual Engine::Task<Platform::Credential> GetCredential() = 0;
};

class GoogleAuthenticator : public Authenticator {
public:
    Engine::Task<Platform::Credential> GetCredential() override;
};

/// Not available on this platform; always fails.
class AppleIdAuthenticator : public Authenticator {
public:
    Engine::Task<Platform::Credential> GetCredential() override;
};

/// Not available on this platform; always fails.
class EditorAuthenticator : public Authenticator {
public:
    Engine::Task<Platform::Credential> GetCredential() override;
};

} // namespace QuillmereGames::Fernhollow::Authentication
