#pragma once

#include "platform/Accounts.h"

#include <filesystem>

namespace QuillmereGames::Fernhollow::Platform {

/// Keeps the users in the cloud file, and which of them is signed in on this device in the preferences. The device
/// also remembers that in a file of its own, which brings the user back when the preferences have lost it.
class LocalAccounts : public Accounts {
public:
    LocalAccounts(std::filesystem::path cloudFile, std::filesystem::path memoryFile);

    /// The id that the device's own file remembers: empty when it remembers none, or that the user signed out.
    static std::string RememberedUser(const std::filesystem::path& memoryFile);

    std::optional<User> CurrentUser() const override;
    Engine::Task<User> SignInAnonymously() override;
    Engine::Task<User> SignInWithCredential(Credential credential) override;
    void ConfirmSignIn() override;
    void RevertSignIn() override;
    void SignOut() override;

private:
    /// The user with this identity, created if need be; always a new one for no identity.
    Engine::Task<User> Authenticate(std::optional<std::string> identity) const;
    /// The device's file first, so that it never remembers an older user than the preferences do.
    void Remember(const std::string& id) const;

    const std::filesystem::path cloudFile;
    const std::filesystem::path memoryFile;
    std::optional<User> provisional;
};

/// Offers the accounts that its dialog names. They are labels for saved games on this computer and have no password.
class LocalAccountPicker : public AccountPicker {
public:
    Engine::Task<std::string> SignIn(std::string webClientId) override;
};

} // namespace QuillmereGames::Fernhollow::Platform
