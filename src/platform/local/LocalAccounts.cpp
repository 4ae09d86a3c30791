/*
 * Signs users in against a SQLite file that stands for the cloud, and records on the device who is
 * signed in. `Authenticate` finds or creates the user. An anonymous sign-in is recorded at once,
 * while one with a credential stays provisional in memory until `ConfirmSignIn` records it or
 * `RevertSignIn` drops it. `Remember` writes the record to both the device's own file and the
 * preferences, and the constructor brings the two into line at the next start.
 */
#include "platform/local/LocalAccounts.h"

#include "engine/base/Clock.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "platform/Preferences.h"
#include "platform/local/Outages.h"
#include "platform/local/ServiceDialog.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <fstream>

namespace QuillmereGames::Fernhollow::Platform {

namespace {

constexpr const char* USER_KEY = "local_accounts_user";
constexpr std::string_view GUEST_PREFIX = "guest-";
constexpr std::string_view PLAYER_PREFIX = "player-";
constexpr int BUSY_TIMEOUT_MS = 2000;

void ThrowIfDown() {
    if (Outages::IsDown(Outage::Auth))
        throw Engine::Error("The account service cannot be reached.");
}

User UserWithId(std::string id) {
    const bool anonymous = id.starts_with(GUEST_PREFIX);
    return {std::move(id), anonymous};
}

/// By a rename, so that a kill leaves the old text or the new one.
void WriteWhole(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path written = file;
    written += ".new";
    std::ofstream(written, std::ios::binary | std::ios::trunc) << text << std::flush;
    std::error_code problem;
    // The stream throws nothing on a failed write, so the size on disk tells whether the whole
    // text arrived. A short file is not renamed over the existing one.
    if (std::filesystem::file_size(written, problem) == text.size())
        std::filesystem::rename(written, file, problem);
    else if (!problem)
        problem = std::make_error_code(std::errc::no_space_on_device);
    if (problem)
        throw Engine::Error(
            fmt::format("Cannot write {}: {}. The disk may be full or read-only.", file.string(), problem.message()));
}

} // namespace

LocalAccounts::LocalAccounts(std::filesystem::path cloud, std::filesystem::path memory)
    : cloudFile(std::move(cloud)), memoryFile(std::move(memory)) {
    auto& preferences = Engine::Service<Preferences>();
    const auto kept = preferences.Find(USER_KEY);
    const bool remembers = std::filesystem::exists(memoryFile);
    const std::string remembered = RememberedUser(memoryFile);
    try {
        // An entry in the preferences wins, even an empty one, which means signed out. Only when
        // there is none does the file's user come back.
        if (!kept && !remembered.empty()) {
            Engine::Log::Warning("The preferences have lost the signed-in user. It was " + remembered + ".");
            preferences.SetString(USER_KEY, remembered);
        } else if (kept && (!remembers || *kept != remembered)) {
            WriteWhole(memoryFile, *kept);
        }
    } catch (const std::exception& error) {
        // The preferences still name the user, and the next change writes both again.
        Engine::Log::Error(error.what());
    }
}

std::string LocalAccounts::RememberedUser(const std::filesystem::path& memoryFile) {
    std::ifstream stream(memoryFile, std::ios::binary);
    std::string id(std::istreambuf_iterator<char>(stream), {});
    // Only an id that this service hands out, since it becomes a path in the cloud.
    const bool wellFormed = (id.starts_with(GUEST_PREFIX) || id.starts_with(PLAYER_PREFIX)) &&
                            id.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz-") == std::string::npos;
    if (!id.empty() && !wellFormed) {
        Engine::Log::Error("The file " + memoryFile.string() + " is damaged, and names no user.");
        return {};
    }
    return id;
}

void LocalAccounts::Remember(const std::string& id) const {
    WriteWhole(memoryFile, id);
    Engine::Service<Preferences>().SetString(USER_KEY, id);
}

std::optional<User> LocalAccounts::CurrentUser() const {
    // A provisional user hides the recorded one, which is still there if the sign-in is reverted
    // or the game restarts.
    if (provisional)
        return provisional;
    const std::string id = Engine::Service<Preferences>().GetString(USER_KEY);
    return id.empty() ? std::nullopt : std::optional(UserWithId(id));
}

Engine::Task<User> LocalAccounts::SignInAnonymously() {
    const User user = co_await Authenticate(std::nullopt);
    Remember(user.id);
    // Drops a provisional user, who would otherwise hide the new one, and tells the listeners.
    RevertSignIn();
    co_return user;
}

Engine::Task<User> LocalAccounts::SignInWithCredential(Credential credential) {
    // Without a token, all users of the same provider would share one identity, and so one
    // account.
    if (credential.identityToken.empty())
        throw Engine::ArgumentError("The credential has no identity token.");
    const User user = co_await Authenticate(credential.provider + ":" + credential.identityToken);
    provisional = user;
    StateChanged.Invoke();
    co_return user;
}

void LocalAccounts::ConfirmSignIn() {
    // Throws when no sign-in is provisional. Recorded before the reset, so a failed write leaves
    // the user provisional.
    Remember(provisional.value().id);
    provisional.reset();
}

void LocalAccounts::RevertSignIn() {
    provisional.reset();
    StateChanged.Invoke();
}

void LocalAccounts::SignOut() {
    // An empty id is stored rather than the key deleted, so that the next start finds a sign-out
    // and does not bring the user back.
    Remember("");
    RevertSignIn();
}

Engine::Task<User> LocalAccounts::Authenticate(std::optional<std::string> identity) const {
    co_await Engine::SwitchToWorker();
    ThrowIfDown();

    SQLite::Database database(cloudFile.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS);
    database.exec("CREATE TABLE IF NOT EXISTS accounts (number INTEGER PRIMARY KEY, identity TEXT UNIQUE, created)");
    // The time of creation is part of the id, so that a cloud file made afresh does not hand out old ids again.
    SQLite::Statement enrol(database, "INSERT INTO accounts (identity, created) VALUES (?, ?) ON CONFLICT DO UPDATE "
                                      "SET identity = identity RETURNING number, created");
    // Left unbound, the identity is NULL, and SQLite lets a UNIQUE column hold many of those, so
    // each guest is a new row. A known identity meets the conflict instead, whose update changes
    // nothing but makes RETURNING give the existing row with its first `created`.
    if (identity)
        enrol.bind(1, *identity);
    enrol.bind(2, static_cast<std::int64_t>(Engine::Clock::UtcNow().Ticks() / 10'000'000));
    enrol.executeStep();
    // With `created` 255 and `number` 10, a player's id is player-ff-10. The columns must be read
    // before the next step leaves the row.
    const std::string id = fmt::format("{}{:x}-{}", identity ? PLAYER_PREFIX : GUEST_PREFIX,
                                       enrol.getColumn("created").getInt64(), enrol.getColumn("number").getInt64());
    // The statement commits when it has run to its end.
    enrol.executeStep();
    co_return UserWithId(id);
}

Engine::Task<std::string> LocalAccountPicker::SignIn(std::string) {
    const auto account = co_await ServiceDialog::Open("prefabs/platform/AccountPicker.yaml").Outcome();
    if (!account)
        throw Engine::OperationCanceled();
    co_return *account;
}

} // namespace QuillmereGames::Fernhollow::Platform
