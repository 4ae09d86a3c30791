#include "platform/local/LocalPreferences.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/core.h>
#include <zlib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace QuillmereGames::Fernhollow::Platform {

namespace {

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT, checksum INTEGER)";

/// Of the key as well as the text, so that an entry whose key has changed on the disk fails too.
std::int64_t Checksum(const std::string& key, const std::string& value) {
    uLong sum = crc32(0, nullptr, 0);
    sum = crc32_z(sum, reinterpret_cast<const Bytef*>(key.data()), key.size() + 1);
    return static_cast<std::int64_t>(crc32_z(sum, reinterpret_cast<const Bytef*>(value.data()), value.size()));
}

/// A name beside the file that neither it nor its journal has yet.
std::filesystem::path NameToKeep(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::filesystem::path kept = file;
        kept.replace_filename(fmt::format("{}.damaged{}{}", file.stem().string(),
                                          number == 1 ? "" : fmt::format("-{}", number), file.extension().string()));
        const auto exists = [&](const char* suffix) { return std::filesystem::exists(kept.string() + suffix); };
        if (!exists("") && !exists("-wal") && !exists("-shm"))
            return kept;
    }
}

/// The changes that one `Together` gathers on this thread, as the texts that they replace, for taking them back. Groups
/// on this thread form a chain, the innermost first, each for one store.
struct Gathering {
    const void* store = nullptr;
    Gathering* outer = nullptr;
    /// By key: the text and the damaged text that taking the group back gives the key. That is the one before the
    /// group's first change of it, or a later one that another thread set and that is no part of the group. Read and
    /// changed with the store's `mutex` held, since other threads change it.
    std::map<std::string, std::pair<std::optional<std::string>, std::optional<std::string>>> before;
};
thread_local Gathering* gathering = nullptr;

/// The innermost group on this thread that gathers the changes of the store, if any.
Gathering* GatheringOf(const void* store, Gathering* from = gathering) {
    while (from && from->store != store)
        from = from->outer;
    return from;
}

} // namespace

/// The entries in memory, and what of them the file does not have yet. One lock keeps both, so that the file ends with
/// what a reader sees however the threads that change a key interleave. Only one thread writes to the file at a time;
/// while the game runs, that is a worker.
class LocalPreferences::Entries : public std::enable_shared_from_this<Entries> {
public:
    /// What became of the changes that a call of `Stored` waits for.
    struct Outcome {
        bool settled = false;
        std::string failure;
    };

    Entries(std::unique_ptr<SQLite::Database> database, Writes writes)
        : database(std::move(database)), writesByWorker(writes == Writes::ByWorker) {}

    /// Held for the whole of a group, so that the groups of different threads follow one another: one that read or
    /// overwrote another's changes could neither keep them nor take them back. A thread may open a group within its
    /// own. It is let go once the group's changes are pending, before they are written, so that no group waits for the
    /// disk on behalf of another. Code that opens a group while it holds a lock of its own must do so on every thread,
    /// or take the lock inside the group, lest two threads wait for each other.
    std::recursive_mutex groups;

    /// Held while reading or changing anything below but the file.
    mutable std::mutex mutex;
    std::map<std::string, std::string> values;
    /// The entries whose checksum did not match when the file was read, as they were found.
    std::map<std::string, std::string> damaged;
    /// What the file does not have yet of `values` and `damaged`, by key: the text, or nothing where it is deleted. A
    /// change that the disk refused stays here until a later write takes it.
    std::map<std::string, std::optional<std::string>> pending;
    /// The innermost group that gathers changes of this store, on the thread that holds `groups`.
    Gathering* open = nullptr;

    /// With `mutex` held: the text that the file is to have for the key.
    void Pend(const std::string& key) {
        const auto value = values.find(key);
        pending.insert_or_assign(key, value == values.end() ? std::nullopt : std::optional(value->second));
    }

    /// Without `mutex` or `groups`: sees that what is pending is written. From the main thread a worker writes it;
    /// from a worker, where there are no workers, or with `Writes::EachGroupAtOnce`, the calling thread does before it
    /// returns, holding only `diskMutex`, which the main thread takes otherwise only as the store closes.
    void Flush() {
        auto* scheduler = Engine::FindService<Engine::Scheduler>();
        const bool byWorker = writesByWorker && scheduler && !Engine::WorkerPool::IsWorkerThread();
        {
            const std::lock_guard lock(mutex);
            if (pending.empty() || (byWorker && std::exchange(jobStarted, true)))
                return;
        }
        if (byWorker)
            scheduler->Workers().Start([self = shared_from_this()] { self->Write(); });
        else
            Write();
    }

    /// Writes everything that is pending, in one commit, on the calling thread.
    void Write() {
        const std::lock_guard disk(diskMutex);
        std::map<std::string, std::optional<std::string>> taken;
        std::uint64_t attempt = 0;
        {
            const std::lock_guard lock(mutex);
            jobStarted = false;
            if (pending.empty())
                return;
            taken.swap(pending);
            attempt = ++attempts;
            writing = true;
        }
        std::string failure;
        try {
            SQLite::Transaction transaction(*database);
            for (const auto& [key, value] : taken)
                WriteEntry(key, value);
            transaction.commit();
        } catch (const std::exception& error) {
            failure = fmt::format("Cannot write {}: {}. The disk may be full or read-only.", database->getFilename(),
                                  error.what());
        }
        std::string previous;
        {
            const std::lock_guard lock(mutex);
            writing = false;
            if (!failure.empty())
                for (auto& [key, value] : taken)
                    // A later change of the key is newer than the refused one.
                    pending.try_emplace(key, std::move(value));
            previous = std::exchange(refusal, failure);
            refused = !failure.empty();
            std::erase_if(waiting, [&](const auto& waiter) {
                if (waiter.first > attempt)
                    return false;
                waiter.second->settled = true;
                waiter.second->failure = failure;
                return true;
            });
        }
        // Each refusal is told once, however often the same one comes again.
        if (!failure.empty() && failure != previous)
            Engine::Log::Error(failure);
        else if (failure.empty() && !previous.empty())
            Engine::Log::Info(fmt::format("{} is written again.", database->getFilename()));
    }

    /// What a call of `Stored` made now waits for: the write that will take every change made so far, or none where
    /// the file has them all.
    std::shared_ptr<Outcome> Awaited() {
        std::shared_ptr<Outcome> outcome;
        {
            const std::lock_guard lock(mutex);
            if (pending.empty() && !writing)
                return nullptr;
            outcome = std::make_shared<Outcome>();
            // What is pending goes with the next write; without anything pending, the one under way has it all.
            waiting.emplace_back(pending.empty() ? attempts : attempts + 1, outcome);
        }
        Flush();
        return outcome;
    }

    /// The failure of the outcome once it is settled.
    std::optional<std::optional<std::string>> Settled(const Outcome& outcome) const {
        const std::lock_guard lock(mutex);
        if (!outcome.settled)
            return std::nullopt;
        return outcome.failure.empty() ? std::optional<std::string>() : outcome.failure;
    }

    std::optional<std::string> Refusal() const {
        if (!refused)
            return std::nullopt;
        const std::lock_guard lock(mutex);
        return refusal.empty() ? std::nullopt : std::optional(refusal);
    }

private:
    void WriteEntry(const std::string& key, const std::optional<std::string>& value) {
        if (!value) {
            SQLite::Statement remove(*database, "DELETE FROM preferences WHERE key = ?");
            remove.bind(1, key);
            remove.exec();
            return;
        }
        SQLite::Statement store(*database, "INSERT OR REPLACE INTO preferences VALUES (?, ?, ?)");
        store.bind(1, key);
        store.bind(2, *value);
        store.bind(3, Checksum(key, *value));
        store.exec();
    }

    std::mutex diskMutex;
    std::unique_ptr<SQLite::Database> database;
    const bool writesByWorker;

    // Under `mutex`:
    /// How many writes have taken changes.
    std::uint64_t attempts = 0;
    /// Whether a write has taken changes and not ended.
    bool writing = false;
    /// Whether a worker is on its way to write.
    bool jobStarted = false;
    /// Why the latest write failed; empty where it was stored.
    std::string refusal;
    /// The outcomes that calls of `Stored` wait for, by the write that settles them.
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Outcome>>> waiting;

    /// Whether `refusal` is set, for a look without the lock on every frame.
    std::atomic<bool> refused = false;
};

LocalPreferences::LocalPreferences(const std::filesystem::path& file, const std::function<bool()>& mayStartAfresh,
                                   Writes writes) {
    try {
        Load(file, writes);
    } catch (const DamagedFileError& damage) {
        if (!mayStartAfresh || !mayStartAfresh())
            throw;
        damagedFileKept = SetAside(file);
        Engine::Log::Error(fmt::format("{} It is kept as {}, and the preferences start afresh.", damage.what(),
                                       damagedFileKept.string()));
        Load(file, writes);
    }
}

void LocalPreferences::Load(const std::filesystem::path& path, Writes writes) {
    auto opened = OpenSqliteFile(path, SCHEMA);
    // Every commit is merged into the file at once, so that a damaged journal after a kill takes back one commit at
    // most, and not all since the journal last filled up (about 4 MB, some 130 autosaves).
    opened->exec("PRAGMA wal_autocheckpoint = 1");
    std::map<std::string, std::string> read, unchecked, found;
    try {
        if (opened->execAndGet("SELECT count(*) FROM pragma_table_info('preferences') WHERE name = 'checksum'")
                .getInt() == 0)
            opened->exec("ALTER TABLE preferences ADD COLUMN checksum INTEGER");
        SQLite::Statement rows(*opened, "SELECT key, value, checksum FROM preferences");
        while (rows.executeStep()) {
            std::string key = rows.getColumn(0).getString();
            std::string value = rows.getColumn(1).getString();
            const auto checksum = rows.getColumn(2);
            if (checksum.isNull())
                unchecked[key] = value;
            else if (checksum.getInt64() != Checksum(key, value))
                found[key] = value;
            else
                read[key] = std::move(value);
        }
    } catch (const SQLite::Exception& error) {
        throw Engine::Error(fmt::format("Cannot read {}: {}", path.string(), error.what()));
    }
    for (const auto& [key, value] : found)
        Engine::Log::Error(
            fmt::format("The entry {} of {} is damaged: it does not match its checksum. It is kept as it "
                        "was found.",
                        key, std::filesystem::absolute(path).string()));
    file = std::filesystem::absolute(path).string();
    entries = std::make_shared<Entries>(std::move(opened), writes);
    entries->values = std::move(read);
    entries->damaged = std::move(found);
    // Entries of a version that kept no checksums are taken as they are, and are given one now.
    for (auto& [key, value] : unchecked) {
        entries->values[key] = std::move(value);
        entries->Pend(key);
    }
    entries->Flush();
}

std::filesystem::path LocalPreferences::SetAside(const std::filesystem::path& file) {
    std::filesystem::path kept = NameToKeep(file);
    // The journal goes first: a kill halfway must not leave it beside a new file, which would take its pages.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const std::filesystem::path from = file.string() + suffix;
        std::error_code problem;
        if (std::filesystem::exists(from, problem))
            std::filesystem::rename(from, kept.string() + suffix, problem);
        if (problem)
            throw Engine::Error(fmt::format("Cannot move the damaged file {} aside: {}. Nothing was deleted.",
                                            from.string(), problem.message()));
    }
    return kept;
}

LocalPreferences::~LocalPreferences() {
    if (entries)
        entries->Write();
}

std::optional<std::string> LocalPreferences::Find(const std::string& key) const {
    const std::lock_guard lock(entries->mutex);
    const auto found = entries->values.find(key);
    return found == entries->values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> LocalPreferences::FindDamaged(const std::string& key) const {
    const std::lock_guard lock(entries->mutex);
    const auto found = entries->damaged.find(key);
    return found == entries->damaged.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> LocalPreferences::KeysStartingWith(const std::string& prefix) const {
    const std::lock_guard lock(entries->mutex);
    std::set<std::string> keys;
    for (const auto* found : {&entries->values, &entries->damaged})
        for (auto entry = found->lower_bound(prefix); entry != found->end() && entry->first.starts_with(prefix);
             ++entry)
            keys.insert(entry->first);
    return {keys.begin(), keys.end()};
}

void LocalPreferences::SetString(const std::string& key, const std::string& value) {
    Apply(key, value);
}

void LocalPreferences::DeleteKey(const std::string& key) {
    Apply(key, std::nullopt);
}

void LocalPreferences::Apply(const std::string& key, std::optional<std::string> value) {
    Gathering* group = GatheringOf(this);
    {
        const std::lock_guard lock(entries->mutex);
        auto& values = entries->values;
        auto& damaged = entries->damaged;
        const auto kept = values.find(key);
        const auto lost = damaged.find(key);
        const bool unchanged = lost == damaged.end() && (kept == values.end() ? !value : value == kept->second);
        // The change of another thread, made while a group here has changed the key, outlives taking the group back:
        // it is stored now, and the group gives it back to the key.
        bool inOpenGroup = false;
        if (!group)
            for (Gathering* open = entries->open; open; open = GatheringOf(this, open->outer))
                if (const auto changed = open->before.find(key); changed != open->before.end()) {
                    changed->second = {value, std::nullopt};
                    inOpenGroup = true;
                }
        // Setting the same text again asks for nothing new, but may be what brings a refused one to the disk.
        if (unchanged && (group || (!inOpenGroup && !entries->pending.contains(key))))
            return;
        if (group && !group->before.contains(key))
            group->before[key] = {kept == values.end() ? std::nullopt : std::optional(kept->second),
                                  lost == damaged.end() ? std::nullopt : std::optional(lost->second)};
        if (lost != damaged.end())
            damaged.erase(lost);
        if (value)
            values.insert_or_assign(key, std::move(*value));
        else if (kept != values.end())
            values.erase(kept);
        // A group's changes go to the disk together, when it ends.
        if (!group)
            entries->Pend(key);
    }
    if (!group)
        entries->Flush();
}

void LocalPreferences::Together(const std::function<void()>& changes) {
    std::unique_lock groups(entries->groups);
    Gathering group{this, gathering};
    Gathering* const outer = GatheringOf(this, group.outer);
    gathering = &group;
    {
        const std::lock_guard lock(entries->mutex);
        entries->open = &group;
    }
    try {
        changes();
    } catch (...) {
        gathering = group.outer;
        const std::lock_guard lock(entries->mutex);
        entries->open = outer;
        // What is pending of a key is what the group found, or what another thread set since: either is what the key
        // now goes back to, so that nothing needs to be written. An inner group's keys still hold the outer group's
        // changes, which reach the disk with it or not at all.
        for (auto& [key, texts] : group.before) {
            auto& [value, damage] = texts;
            if (value)
                entries->values.insert_or_assign(key, std::move(*value));
            else
                entries->values.erase(key);
            if (damage)
                entries->damaged.insert_or_assign(key, std::move(*damage));
        }
        throw;
    }
    gathering = group.outer;
    {
        const std::lock_guard lock(entries->mutex);
        entries->open = outer;
        // An outer group of the same store takes the changes with its own.
        if (outer) {
            for (auto& [key, texts] : group.before)
                outer->before.try_emplace(key, std::move(texts));
            return;
        }
        if (group.before.empty())
            return;
        for (const auto& [key, texts] : group.before)
            entries->Pend(key);
    }
    // Whoever writes next takes all that is pending in one commit, so the group reaches the disk whole without
    // keeping the groups of other threads waiting while it is written.
    groups.unlock();
    entries->Flush();
}

Engine::Task<> LocalPreferences::Stored() {
    const std::shared_ptr<Entries> writing = entries;
    const auto outcome = writing->Awaited();
    if (!outcome)
        co_return;
    std::optional<std::optional<std::string>> settled;
    co_await Engine::WaitUntil([&] { return (settled = writing->Settled(*outcome)).has_value(); });
    if (*settled)
        throw Engine::Error(**settled);
}

std::optional<std::string> LocalPreferences::Refusal() const {
    return entries->Refusal();
}

} // namespace QuillmereGames::Fernhollow::Platform
