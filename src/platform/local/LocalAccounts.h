#pragma once

#include "platform/Accounts.h"

#include <filesystem>

namespace QuillmereGames::Fernhollow::Platform {

/// Keeps the users in the cloud file, and which of them is signed in on this device in the preferences.
class LocalAccounts : public Accounts {
public:
    explicit LocalAccounts(std::filesystem::path cloudFile) : cloudFile(std::move(cloudFile)) {}

    std::optional<User> CurrentUser() const override;
    Engine::Task<User> SignInAnonymously() override;
    Engine::Task<User> SignInWithCredential(Credential credential) override;
    void ConfirmSignIn() override;
    void RevertSignIn() override;
    void SignOut() override;

private:
    /// The user with this identity, created if need be; always a new one for no identity.
    Engine::Task<User> Authenticate(std::optional<std::string> identity) const;

    const std::filesystem::path cloudFile;
    std::optional<User> provisional;
};

/// Offers the accounts that its dialog names. They are labels for saved games on this computer and have no password.
class LocalAccountPicker : public AccountPicker {
public:
    Engine::Task<std::string> SignIn(std::string webClientId) override;
};

} // namespace QuillmereGames::Fernhollow::Platform
