#include "services/auth/AuthenticationManager.h"

#include "engine/scene/Fields.h"
#include "foundations/Logger.h"
#include "model/state/RuntimeData.h"
#include "model/state/SaveStore.h"
#include "model/state/UserTexts.h"
#include "platform/Preferences.h"
#include "services/auth/AccountDeletion.h"
#include "services/auth/Authenticator.h"
#include "services/database/DatabaseManager.h"
#include "services/database/FirebaseDatabaseImplementation.h"

#include <fmt/core.h>

#include <cmath>
#include <map>

namespace QuillmereGames::Fernhollow::Authentication {

using Engine::Task;
using Runtime::RuntimeData;

namespace {

constexpr const char* NOT_DELETED = "The saved game could not be deleted.";

Platform::Accounts& Accounts() {
    return Engine::Service<Platform::Accounts>();
}

Platform::Preferences& Preferences() {
    return Engine::Service<Platform::Preferences>();
}

/// Every key that begins so.
void DeleteKeysStartingWith(const std::string& prefix) {
    for (const std::string& key : Preferences().KeysStartingWith(prefix))
        Preferences().DeleteKey(key);
}

/// A sign-in that is cut short can leave a copy of the guest's game in the account while the guest plays on. This
/// notes when the copy is made, so that the next attempt does not take it for the account's own game.
class GuestCopyNote {
public:
    GuestCopyNote(const Platform::User& guest, const Platform::User& account)
        : key(PREFIX + guest.id + "_to_" + account.id) {}

    /// Those of copies from the user and to them.
    static void DeleteAllNaming(const std::string& user) {
        DeleteKeysStartingWith(PREFIX + user + "_to_");
        for (const std::string& key : Preferences().KeysStartingWith(PREFIX))
            if (key.ends_with("_to_" + user))
                Preferences().DeleteKey(key);
    }

    void Write() const { Preferences().SetString(key, Runtime::RuntimeData::Instance().LatestTime().ToString()); }
    /// Once the sign-in has ended, since nothing signs the guest in again.
    void Delete() const { Preferences().DeleteKey(key); }

    /// False once the copy has been played anywhere, since that stamps it anew.
    bool Describes(const Runtime::RuntimeModel& save) const {
        constexpr double MOST_SECONDS_UNTIL_STORED = 2;
        const auto noted = Preferences().Find(key);
        return noted && std::abs((save.Levels->PreviouslyActive - Engine::DateTime::Parse(*noted)).TotalSeconds()) <=
                            MOST_SECONDS_UNTIL_STORED;
    }

private:
    static constexpr const char* PREFIX = "guest_copied_";

    std::string key;
};

/// What this device keeps of an account beside the cloud, as it was when taken: its texts and its copies of the
/// account's nodes, the game among them. A sign-in that fails puts it all back in one commit, so that the account finds
/// none of the guest's texts or game here later, beside a game of its own that claimed nothing. The note of a guest's
/// copy stays, since the cloud may have taken the copy before the failure.
class AccountKeys {
public:
    explicit AccountKeys(const std::string& account) : account(account), cached(CachePath(account)) {
        for (const std::string_view name : Runtime::UserTexts::NAMES)
            for (const std::string& key :
                 {Runtime::UserTexts::Key(name, account), Runtime::UserTexts::SetAsideKey(name, account)})
                texts.emplace(key, Taken(key));
        for (const std::string& key : Preferences().KeysStartingWith(CACHE_PREFIX + cached))
            nodes.emplace(PathOf(key), Taken(key));
    }

    void PutBack() const {
        Preferences().Together([&] {
            for (const std::string_view name : Runtime::UserTexts::NAMES) {
                const std::string key = Runtime::UserTexts::Key(name, account);
                const std::string setAside = Runtime::UserTexts::SetAsideKey(name, account);
                if (!texts.at(setAside).damaged)
                    Put(setAside, texts.at(setAside).readable);
                if (const Text& text = texts.at(key); !text.damaged) {
                    Put(key, text.readable);
                } else if (Preferences().Find(key)) {
                    // A damaged text that was written over is set aside, as its feature sets it aside on reading it.
                    Put(setAside, text.damaged);
                    Preferences().DeleteKey(key);
                }
            }
            auto& cache = Database::DatabaseManager::DefaultDatabase().Cache();
            for (const std::string& key : Preferences().KeysStartingWith(CACHE_PREFIX + cached))
                if (!nodes.contains(PathOf(key)))
                    cache.Restore(PathOf(key), std::nullopt);
            for (const auto& [path, text] : nodes)
                if (!text.damaged && Preferences().Find(CACHE_PREFIX + path) != text.readable)
                    cache.Restore(path, text.readable);
        });
    }

private:
    static constexpr const char* CACHE_PREFIX = Database::FirebaseDatabaseImplementation::CACHE_PREFIX;

    struct Text {
        std::optional<std::string> readable;
        /// Found so on the disk: then there is no readable text.
        std::optional<std::string> damaged;
    };

    static std::string CachePath(const std::string& account) { return "users/" + account + "/"; }
    /// Of a copy's key.
    static std::string PathOf(const std::string& key) { return key.substr(std::string_view(CACHE_PREFIX).size()); }

    static Text Taken(const std::string& key) { return {Preferences().Find(key), Preferences().FindDamaged(key)}; }

    static void Put(const std::string& key, const std::optional<std::string>& text) {
        if (text)
            Preferences().SetString(key, *text);
        else
            Preferences().DeleteKey(key);
    }

    std::string account;
    std::string cached;
    /// By key.
    std::map<std::string, Text> texts;
    /// By path in the cloud.
    std::map<std::string, Text> nodes;
};

/// Makes `save` the game of the present user and stores it there, with the texts of `from` beside it in the same
/// commit: a kill that kept the game without them would offer its claims again, its rewards kept.
Task<> ReplaceSaveWithTextsOf(const std::string& from, std::shared_ptr<Runtime::IRuntimeModel> save) {
    auto& data = RuntimeData::Instance();
    std::optional<Task<>> stored;
    Preferences().Together([&] {
        // The local copy is written before the task first waits, which is for the cloud.
        stored = data.ReplaceSave(std::move(save));
        Runtime::UserTexts::CopyAll(from, data.UserId());
    });
    return *stored;
}

/// Puts the player's own sentence in place of a failure that the log has already told in full. A cancellation stays
/// what it is, since the player asked for it.
[[noreturn]] void ThrowForPlayer(const std::exception_ptr& failure, const char* sentence) {
    try {
        std::rethrow_exception(failure);
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (...) {
        throw Engine::Error(sentence);
    }
}
} // namespace

COMPONENT(AuthenticationManager);

void AuthenticationManager::AuthenticatorDefinition::Describe(Engine::Fields<AuthenticatorDefinition>& fields) {
    FIELDS(_signInOption, _authenticator);
}

void AuthenticationManager::Describe(Engine::Fields<AuthenticationManager>& fields) {
    FIELDS(_authenticatorDefinitions);
}

Task<> AuthenticationManager::Init() {
    const bool failedBefore = initialization && initialization->IsDone() && !initialized;
    if (!initialization || failedBefore)
        initialization = Initialize();
    return *initialization;
}

Task<> AuthenticationManager::Initialize() {
    // Before anyone is signed in or a save is read, so that nothing of a deleted account is loaded and stored again.
    for (const std::string& account : AccountDeletion::Noted())
        co_await FinishDeletion(account);
    if (const auto remembered = Accounts().CurrentUser())
        SetUser(*remembered);
    else
        co_await LoginAnonymousAsync();
    loggedIn = initialized = true;
}

Task<> AuthenticationManager::LoginAsync(SignInOption signInOption) {
    BeginOperation();
    const Engine::Finally end([this] { EndOperation(); });

    const Platform::Credential credential = co_await AuthenticatorFor(signInOption).GetCredential();
    if (IsAnonymous())
        co_await MoveGameToAccount(credential);
    else
        co_await RuntimeData::Instance().Load();
}

Task<> AuthenticationManager::MoveGameToAccount(Platform::Credential credential) {
    const Engine::Ref data = &RuntimeData::Instance();
    const Platform::User guest = user;
    const auto guestSave = data->CurrentSave();
    // Not where the guest's save was deleted with its account: the game then waits for a new guest.
    const bool guestOwnsTheGame = data->CurrentSaveHasOwner();

    std::optional<AccountKeys> accountKeys;
    std::exception_ptr failure;
    try {
        // The account may be one of them, and the next start would then delete the game that it takes over now.
        for (const std::string& account : AccountDeletion::Noted())
            if (account != guest.id)
                co_await FinishDeletion(account);
        SetUser(co_await Accounts().SignInWithCredential(std::move(credential)));
        accountKeys.emplace(user.id);
        // This device's copy may be older than what another device has stored since, or newer than the cloud's if
        // the cloud could not be reached when it was saved.
        const auto accountSave = co_await data->FetchNewerSave();
        const GuestCopyNote note(guest, user);
        const bool hasOwnGame = accountSave && !note.Describes(*accountSave);
        if (!hasOwnGame)
            note.Write();
        if (hasOwnGame)
            co_await data->ReplaceSave(accountSave);
        else
            co_await ReplaceSaveWithTextsOf(guest.id, guestSave);
        Accounts().ConfirmSignIn();
    } catch (...) {
        failure = std::current_exception();
    }

    // The guest's stored game goes only now, so that a kill at any earlier point loses nothing.
    if (!failure) {
        co_await data->DeleteSaveOf(guest.id);
        GuestCopyNote(guest, user).Delete();
        co_return;
    }
    Logger::LogExceptionOnMainThread(failure, "Sign in failed.");
    Accounts().RevertSignIn();
    SetUser(guest);
    try {
        if (accountKeys)
            accountKeys->PutBack();
    } catch (const std::exception&) {
        // Taken back whole; what stays under the account is what a sign-in cut short leaves, which the note tells.
        Logger::LogExceptionOnMainThread(std::current_exception(), "The account's texts could not be put back.");
    }
    if (!guestOwnsTheGame) {
        data->KeepUnowned(guestSave);
    } else {
        try {
            co_await data->ReplaceSave(guestSave);
        } catch (const std::exception&) {
            // The guest's game is current again; the database has logged why it is not stored, and the autosave
            // retries.
        }
    }
    ThrowForPlayer(failure, "The sign-in failed, and nothing has changed.");
}

Task<> AuthenticationManager::LogoutAsync() {
    BeginOperation();
    const Engine::Finally end([this] { EndOperation(); });
    try {
        // The account stays remembered until a guest takes its place, so that a failure leaves the player in it.
        co_await StartOver(false);
    } catch (...) {
        ThrowForPlayer(std::current_exception(), "The sign-out failed, and nothing has changed.");
    }
}

Task<> AuthenticationManager::DeleteAccountAsync() {
    BeginOperation();
    const Engine::Finally end([this] { EndOperation(); });
    const std::string account = user.id;
    try {
        co_await AccountDeletion::Note(account);
    } catch (const std::exception&) {
        Logger::LogExceptionOnMainThread(std::current_exception(), "The deletion could not be noted.");
        throw Engine::Error(NOT_DELETED);
    }
    // The save goes first, behind the saves still on their way to the cloud, and then all else of the account there.
    if (!co_await RuntimeData::Instance().Delete()) {
        // Nothing of the account has gone, and the player keeps it.
        AccountDeletion::Remove(account);
        throw Engine::Error(NOT_DELETED);
    }
    // From here on, what fails or is cut short is finished at the next start.
    if (!co_await DeleteFromCloud(account))
        throw Engine::Error(
            "The saved game is deleted, and the rest of the account goes once the cloud can be reached.");
    try {
        co_await StartOver(true);
    } catch (...) {
        ThrowForPlayer(std::current_exception(),
                       "The account is deleted, and this game is saved again as soon as a guest can be signed in.");
    }
    // Not before: until a guest is signed in, the old game plays on, and its texts move to that guest.
    DeleteFromThisDevice(account);
    AccountDeletion::Remove(account);
}

Task<> AuthenticationManager::FinishDeletion(std::string account) {
    const std::string waits =
        fmt::format("The account {} was being deleted on this device. Once the cloud can be "
                    "reached, the deletion is finished, or the account is kept if it never began.",
                    account);
    // A deletion begins with the save in the cloud. One that failed before then was never begun, and the player was
    // told so: the note is there only because the disk refused to let go of it.
    bool begun = false;
    try {
        begun = !co_await RuntimeData::HasSaveInCloud(account);
    } catch (const Runtime::UnreachableCloudError&) {
        throw AccountDeletion::WaitsForCloudError(waits);
    }
    if (!begun) {
        Logger::LogWarningOnMainThread("The deletion of the account " + account + " was never begun; it is kept.");
        AccountDeletion::Remove(account);
        co_return;
    }
    Logger::LogWarningOnMainThread("Finishing the deletion of the account " + account + ".");
    if (!co_await DeleteFromCloud(account))
        throw AccountDeletion::WaitsForCloudError(waits);
    DeleteFromThisDevice(account);
    if (const auto current = Accounts().CurrentUser(); current && current->id == account)
        Accounts().SignOut();
    AccountDeletion::Remove(account);
}

void AuthenticationManager::DeleteFromThisDevice(const std::string& account) {
    Runtime::UserTexts::DeleteAllOf(account);
    GuestCopyNote::DeleteAllNaming(account);
    // Copies of its nodes that a kill in the cache's own deletion left out of the cache's list.
    DeleteKeysStartingWith(std::string(Database::FirebaseDatabaseImplementation::CACHE_PREFIX) + "users/" + account +
                           "/");
}

Task<bool> AuthenticationManager::DeleteFromCloud(const std::string& account) {
    // This device's copies of the nodes go with them.
    return Database::DatabaseManager::DefaultDatabase().Delete(
        Database::DatabaseSettings("users/" + account, std::nullopt));
}

Task<> AuthenticationManager::StartOver(bool forgetFirst) {
    if (forgetFirst) {
        loggedIn = false;
        Accounts().SignOut();
    }
    try {
        co_await LoginAnonymousAsync();
    } catch (...) {
        if (!RuntimeData::Instance().CurrentSaveHasOwner() && !signingInGuest)
            SignInGuestForUnownedGame().Forget();
        throw;
    }
    // A user made a moment ago has no save, so there is nothing to wait for the cloud to say.
    auto& data = RuntimeData::Instance();
    data.ReplaceSave(RuntimeData::CreateNewSave()).Forget();
}

Task<> AuthenticationManager::LoginAnonymousAsync() {
    try {
        SetUser(co_await Accounts().SignInAnonymously());
        loggedIn = true;
    } catch (...) {
        Logger::LogExceptionOnMainThread(std::current_exception(), "Failed to login anonymously.");
        throw;
    }
}

Task<> AuthenticationManager::SignInGuestForUnownedGame() {
    signingInGuest = true;
    const Engine::Finally done([this] { signingInGuest = false; });
    // Whose texts go with the game: those of the user whose save was deleted.
    std::string previous;
    while (true) {
        co_await Engine::DelayRealtime(SIGN_IN_RETRY_INTERVAL);
        // An account operation that the player starts meanwhile decides the user itself.
        if (busy)
            continue;
        if (Accounts().CurrentUser())
            co_return;
        try {
            const Platform::User guest = co_await Accounts().SignInAnonymously();
            if (busy)
                continue;
            previous = user.id;
            SetUser(guest);
            break;
        } catch (const std::exception&) {
            // The first failure has been logged; the player keeps playing meanwhile.
        }
    }
    loggedIn = true;
    Logger::LogOnMainThread("Signed in as a new guest, who keeps the game from now on.");
    auto& data = RuntimeData::Instance();
    try {
        co_await ReplaceSaveWithTextsOf(previous, data.CurrentSave());
    } catch (const std::exception&) {
        // The database has logged it, and the autosave tries again.
    }
}

void AuthenticationManager::SetUser(const Platform::User& next) {
    RuntimeData::Instance().SetUserId(next.id);
    user = next;
}

void AuthenticationManager::BeginOperation() {
    if (!initialized)
        throw Engine::InvalidOperationError("Authentication Manager not initialized.");
    if (busy)
        throw Engine::InvalidOperationError("Authentication Manager is busy wait for previous operation to finish.");
    auto& data = RuntimeData::Instance();
    // The account picker may stay open for long, and the last few seconds of play belong to the present user.
    if (data.Initialized())
        data.Save().Forget();
    busy = true;
    data.SetSaveTimerEnabled(false);
    data.SetSavesHeld(true);
}

void AuthenticationManager::EndOperation() {
    busy = false;
    RuntimeData::Instance().SetSaveTimerEnabled(true);
    RuntimeData::Instance().SetSavesHeld(false);
}

Authenticator& AuthenticationManager::AuthenticatorFor(SignInOption option) const {
    if (option == SignInOption::Default)
        option = SignInOption::Google;
    for (const auto& definition : _authenticatorDefinitions)
        if (definition._signInOption == option)
            return *definition._authenticator;
    throw NotSupportedError(fmt::format("Authenticator missing. Sign in with {} is not supported.",
                                        Engine::ENUM_NAMES<SignInOption>.at(static_cast<size_t>(option))));
}

} // namespace QuillmereGames::Fernhollow::Authentication
