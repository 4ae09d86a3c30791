#include "model/state/SaveStore.h"

#include "engine/async/CompletionSource.h"
#include "engine/base/Log.h"
#include "model/state/SaveEvents.h"
#include "model/state/SaveReader.h"
#include "platform/Preferences.h"
#include "services/database/CacheManager.h"
#include "services/database/DatabaseManager.h"

#include <utility>

namespace QuillmereGames::Fernhollow::Runtime {

using Database::IDatabase;

namespace {

constexpr const char* SAVE_PATH = "save";
constexpr const char* INVALIDATION_PATH = "invalid";
constexpr const char* SET_ASIDE_SUFFIX = "_unreadable";

/// The node by which the cloud declares the local copies of a save out of date.
enum class Flag { Unreadable, Missing, False, True };

IDatabase& TheDatabase() {
    return Database::DatabaseManager::DefaultDatabase();
}

std::string PathOf(const std::string& user, const char* node) {
    return "users/" + user + "/" + node;
}

/// The store keeps the local copy itself, in an order of its own.
Database::DatabaseSettings Uncached(const std::string& path) {
    return Database::DatabaseSettings(path, std::nullopt);
}

Engine::Task<Flag> ReadFlag(std::string path) {
    try {
        co_return co_await TheDatabase().FetchQuietly<bool>(Uncached(path)) ? Flag::True : Flag::False;
    } catch (const Database::MissingNodeError&) {
        co_return Flag::Missing;
    } catch (const std::exception&) {
        co_return Flag::Unreadable;
    }
}

Engine::Task<> ClearFlag(std::string path) {
    try {
        co_await TheDatabase().Set(false, Uncached(path));
    } catch (const std::exception&) {
        // The database has logged it, and the next read tries again.
    }
}

/// The save in this device's copy, if it can be read.
struct LocalCopy {
    std::shared_ptr<RuntimeModel> save;
    /// Whether there was one that is lost: damaged, or in preferences that were damaged and began afresh.
    bool lost = false;
};

/// A copy that cannot be read is also kept under another name, since it is about to be replaced and may be all there
/// is of the player's game. Where the entry around the document is damaged, the whole entry is kept.
LocalCopy ReadLocalCopy(const std::string& path) {
    auto& cache = TheDatabase().Cache();
    const auto item = cache.TryGetFromCache(path);
    if (const auto damaged = item ? std::nullopt : cache.UnreadableEntry(path)) {
        // An entry that is gone altogether leaves nothing to keep, and must not bury an earlier rescue copy.
        if (!damaged->empty())
            cache.Write(path + SET_ASIDE_SUFFIX, damaged);
        return {nullptr, true};
    }
    if (!item || !item->Json)
        return {};
    try {
        return {ReadSave(JsonText::Parse(*item->Json))};
    } catch (const std::exception& error) {
        Engine::Log::Error("[DATABASE] Cache read error for " + path + ": " + error.what());
        cache.Write(path + SET_ASIDE_SUFFIX, item->Json);
        return {nullptr, true};
    }
}

/// Makes this device's copy what the cloud holds, the document or none, and waits until the disk has it. A start that
/// went on without it would leave an older game here for the next one to read.
Engine::Task<> KeepCloudCopy(std::string path, std::optional<std::string> document) {
    std::exception_ptr failure;
    try {
        if (document)
            TheDatabase().Cache().Write(path, std::move(document));
        else
            TheDatabase().Cache().Delete(path);
        co_await Engine::Service<Platform::Preferences>().Stored();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const std::string message =
            "The cloud's copy of " + path + " could not be kept on this device. " + Engine::MessageOf(failure);
        Engine::Log::Error(message);
        throw UnkeptSaveError(message);
    }
}

} // namespace

/// A place in the queue, given up when it goes out of scope.
class SaveStore::Turn {
public:
    explicit Turn(SaveStore& store) : previous(std::exchange(store.queueEnd, ended.GetTask())) {}
    ~Turn() { ended.SetResult(); }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    Engine::Task<> Arrival() const { return previous; }

private:
    Engine::CompletionSource<> ended;
    Engine::Task<> previous;
};

Engine::Task<std::shared_ptr<RuntimeModel>> SaveStore::Read(std::string user, Source source) {
    const Turn turn(*this);
    co_await turn.Arrival();

    const std::string path = PathOf(user, SAVE_PATH);
    const std::string flagPath = PathOf(user, INVALIDATION_PATH);
    const Flag flag = co_await ReadFlag(flagPath);

    LocalCopy local;
    if (flag != Flag::True)
        local = ReadLocalCopy(path);
    // Damaged preferences that began afresh lost every local copy, but only the first load comes after one.
    local.lost |=
        !local.save && !preferencesChecked && !Engine::Service<Platform::Preferences>().DamagedFileKept().empty();
    std::shared_ptr<RuntimeModel> save = local.save;
    if (!save || source == Source::NewerCopy)
        save = co_await Download(path, local.save, local.lost);
    preferencesChecked = true;
    if (local.lost && save) {
        Engine::Log::Warning("The game goes on from the cloud's copy of " + path + ".");
        SaveEvents::SetCloudCopyUsed(true);
    }

    // Only now does the local copy no longer hold the game that the flag warns of.
    if (flag == Flag::True || flag == Flag::Missing)
        ClearFlag(flagPath).Forget();
    co_return save;
}

/// Gives the cloud's copy and leaves the local copy as the cloud has it, unless `local` was saved later: then that is
/// given and kept. A tie goes to the cloud, which another device may have written since.
Engine::Task<std::shared_ptr<RuntimeModel>> SaveStore::Download(std::string path, std::shared_ptr<RuntimeModel> local,
                                                                bool localLost) {
    Json document;
    bool missing = false;
    std::exception_ptr failure;
    try {
        document = co_await TheDatabase().FetchQuietly<Json>(Uncached(path));
    } catch (const Database::MissingNodeError&) {
        missing = true;
    } catch (const Engine::FormatError&) {
        // The cloud could be reached: what it holds is no JSON.
        failure = std::current_exception();
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (...) {
        IDatabase::LogFetchError(path, std::current_exception());
        throw UnreachableCloudError(Engine::MessageOf(std::current_exception()));
    }
    if (missing) {
        // The damaged copy that is kept aside is then all there is of the game, and a new one would bury it.
        if (localLost)
            throw UnreadableSaveError("The copy on this device, " + path + " in " +
                                      Engine::Service<Platform::Preferences>().File() +
                                      ", is damaged and kept aside, and the cloud holds none.");
        co_await KeepCloudCopy(path, std::nullopt);
        co_return nullptr;
    }
    std::shared_ptr<RuntimeModel> save;
    if (!failure) {
        try {
            save = ReadSave(document);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        IDatabase::LogFetchError(path, failure);
        throw UnreadableSaveError("The copy in the cloud, " + path + ": " + Engine::MessageOf(failure));
    }
    if (local && local->Levels->PreviouslyActive > save->Levels->PreviouslyActive)
        co_return local;
    co_await KeepCloudCopy(path, JsonText::WriteIndented(document));
    co_return save;
}

Engine::Task<> SaveStore::Write(const std::string& user, const RuntimeModel& save) {
    const std::string path = PathOf(user, SAVE_PATH);
    Json document = ToJson(save);
    // A full disk must not keep the save from the cloud. The next start would still find the older copy here, though,
    // so the player hears of it: the preferences tell of a refused write until it is stored.
    try {
        TheDatabase().Cache().Write(path, JsonText::WriteIndented(document));
        SaveEvents::SetSavingFails(false);
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
        SaveEvents::SetSavingFails(true);
    }
    return Upload(path, std::move(document));
}

Engine::Task<> SaveStore::Upload(std::string path, Json document) {
    const Turn turn(*this);
    co_await turn.Arrival();
    co_await TheDatabase().Set(document, Uncached(path));
}

Engine::Task<bool> SaveStore::Delete(std::string user) {
    const Turn turn(*this);
    co_await turn.Arrival();
    const std::string path = PathOf(user, SAVE_PATH);
    const bool deleted = co_await TheDatabase().Delete(Uncached(path));
    if (deleted)
        TheDatabase().Cache().Delete(path + SET_ASIDE_SUFFIX);
    co_return deleted;
}

Engine::Task<bool> SaveStore::InCloud(std::string user) {
    const Turn turn(*this);
    co_await turn.Arrival();
    try {
        co_await TheDatabase().FetchQuietly<Json>(Uncached(PathOf(user, SAVE_PATH)));
    } catch (const Database::MissingNodeError&) {
        co_return false;
    } catch (const Engine::FormatError&) {
        // It is there, and is no JSON.
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (...) {
        throw UnreachableCloudError(Engine::MessageOf(std::current_exception()));
    }
    co_return true;
}

} // namespace QuillmereGames::Fernhollow::Runtime
