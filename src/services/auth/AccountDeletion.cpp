#include "services/auth/AccountDeletion.h"

#include "engine/base/Clock.h"
#include "engine/base/Services.h"
#include "platform/Preferences.h"

namespace QuillmereGames::Fernhollow::Authentication {

namespace {

constexpr std::string_view NOTE_PREFIX = "deleting_account/";

Platform::Preferences& Preferences() {
    return Engine::Service<Platform::Preferences>();
}

std::string KeyOf(const std::string& account) {
    return std::string(NOTE_PREFIX) + account;
}

} // namespace

std::vector<std::string> AccountDeletion::Noted() {
    std::vector<std::string> accounts;
    for (const std::string& key : Preferences().KeysStartingWith(std::string(NOTE_PREFIX))) {
        const std::string account = key.substr(NOTE_PREFIX.size());
        // The id becomes a path in the cloud, and an empty one would name every user's node.
        if (!account.empty() && account.find('/') == std::string::npos)
            accounts.push_back(account);
    }
    return accounts;
}

bool AccountDeletion::IsNoted(const std::string& account) {
    return Preferences().HasKey(KeyOf(account));
}

Engine::Task<> AccountDeletion::Note(std::string account) {
    std::exception_ptr failure;
    try {
        Preferences().SetString(KeyOf(account), Engine::Clock::UtcNow().ToString());
        co_await Preferences().Stored();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // A note that reached the disk later would delete at the next start an account that the player was told is kept.
    try {
        Remove(account);
    } catch (const std::exception&) {
        // Then the note was not written either.
    }
    std::rethrow_exception(failure);
}

void AccountDeletion::Remove(const std::string& account) {
    Preferences().DeleteKey(KeyOf(account));
}

} // namespace QuillmereGames::Fernhollow::Authentication
