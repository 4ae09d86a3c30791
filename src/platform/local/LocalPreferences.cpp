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

#include <deque>
#include <set>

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

/// The changes that `Together` gathers on this thread, and the texts they replaced, for taking them back.
struct Gathering {
    const void* store = nullptr;
    std::vector<std::pair<std::string, std::optional<std::string>>> changes;
    std::map<std::string, std::pair<std::optional<std::string>, std::optional<std::string>>> before;
};
thread_local Gathering* gathering = nullptr;

} // namespace

/// Owns the connection, and writes the changes in the order in which they came, each group in one commit. Only one
/// thread writes at a time; while the game runs, that is a worker.
class LocalPreferences::Writer : public std::enable_shared_from_this<Writer> {
public:
    explicit Writer(std::unique_ptr<SQLite::Database> database) : database(std::move(database)) {}

    /// From any thread. A change from the main thread is written by a worker, and one from a worker on that worker, so
    /// that it is stored when the call returns there as well.
    void Add(std::vector<Change> commit) {
        bool startsJob = false;
        {
            const std::lock_guard lock(queueMutex);
            queue.push_back(std::move(commit));
            ++added;
            auto* scheduler = Engine::FindService<Engine::Scheduler>();
            if (scheduler && !Engine::WorkerPool::IsWorkerThread() && !jobStarted)
                startsJob = jobStarted = true;
            else if (scheduler && !Engine::WorkerPool::IsWorkerThread())
                return;
        }
        if (startsJob)
            Engine::Service<Engine::Scheduler>().Workers().Start([self = shared_from_this()] { self->WriteQueued(); });
        else
            WriteQueued();
    }

    /// Writes everything that is queued, on the calling thread.
    void WriteQueued() {
        const std::lock_guard disk(diskMutex);
        std::deque<std::vector<Change>> taken;
        std::uint64_t last = 0;
        {
            const std::lock_guard lock(queueMutex);
            jobStarted = false;
            taken.swap(queue);
            last = added;
        }
        if (taken.empty())
            return;
        std::string failure;
        try {
            SQLite::Transaction transaction(*database);
            for (const auto& commit : taken)
                for (const auto& [key, value] : commit)
                    Write(key, value);
            transaction.commit();
        } catch (const std::exception& error) {
            failure = fmt::format("Cannot write {}: {}. The disk may be full or read-only.", database->getFilename(),
                                  error.what());
            Engine::Log::Error(failure);
        }
        const std::lock_guard lock(queueMutex);
        for (const auto& commit : taken)
            for (const auto& change : commit) {
                if (failure.empty())
                    unstored.erase(change.first);
                else
                    unstored.insert(change.first);
            }
        outcomes[last] = failure;
        // Only the latest commits are asked after.
        while (outcomes.size() > KEPT_OUTCOMES)
            outcomes.erase(outcomes.begin());
        written = last;
    }

    std::uint64_t Latest() const {
        const std::lock_guard lock(queueMutex);
        return added;
    }

    bool IsWritten(std::uint64_t number) const {
        const std::lock_guard lock(queueMutex);
        return written >= number;
    }

    /// The failure of the write that took change `number`, once it has been written.
    std::optional<std::string> FailureOf(std::uint64_t number) const {
        const std::lock_guard lock(queueMutex);
        const auto commit = number == 0 ? outcomes.end() : outcomes.lower_bound(number);
        return commit == outcomes.end() || commit->second.empty() ? std::nullopt : std::optional(commit->second);
    }

    /// Whether the latest write of the key failed, so that the same text must be written again.
    bool IsUnstored(const std::string& key) const {
        const std::lock_guard lock(queueMutex);
        return unstored.contains(key);
    }

    std::string Filename() const { return database->getFilename(); }

private:
    void Write(const std::string& key, const std::optional<std::string>& value) {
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

    mutable std::mutex queueMutex;
    std::deque<std::vector<Change>> queue;
    std::uint64_t added = 0;
    std::uint64_t written = 0;
    bool jobStarted = false;
    static constexpr size_t KEPT_OUTCOMES = 64;
    /// What became of each write, empty where it was stored, by the number of the last change that it took: a write
    /// takes every change after those of the write before it.
    std::map<std::uint64_t, std::string> outcomes;
    std::set<std::string> unstored;
};

LocalPreferences::LocalPreferences(const std::filesystem::path& file, const std::function<bool()>& mayStartAfresh) {
    try {
        Load(file);
    } catch (const DamagedFileError& damage) {
        if (!mayStartAfresh || !mayStartAfresh())
            throw;
        damagedFileKept = SetAside(file);
        Engine::Log::Error(fmt::format("{} It is kept as {}, and the preferences start afresh.", damage.what(),
                                       damagedFileKept.string()));
        Load(file);
    }
}

void LocalPreferences::Load(const std::filesystem::path& path) {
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
    writer = std::make_shared<Writer>(std::move(opened));
    values = std::move(read);
    damaged = std::move(found);
    // Entries of a version that kept no checksums are taken as they are, and are given one now.
    if (!unchecked.empty()) {
        std::vector<Change> checked;
        for (auto& [key, value] : unchecked) {
            values[key] = value;
            checked.emplace_back(key, std::move(value));
        }
        writer->Add(std::move(checked));
    }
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
    if (writer)
        writer->WriteQueued();
}

std::optional<std::string> LocalPreferences::Find(const std::string& key) const {
    const std::lock_guard lock(mutex);
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> LocalPreferences::FindDamaged(const std::string& key) const {
    const std::lock_guard lock(mutex);
    const auto found = damaged.find(key);
    return found == damaged.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> LocalPreferences::KeysStartingWith(const std::string& prefix) const {
    const std::lock_guard lock(mutex);
    std::set<std::string> keys;
    for (const auto* entries : {&values, &damaged})
        for (auto entry = entries->lower_bound(prefix); entry != entries->end() && entry->first.starts_with(prefix);
             ++entry)
            keys.insert(entry->first);
    return {keys.begin(), keys.end()};
}

void LocalPreferences::SetString(const std::string& key, const std::string& value) {
    {
        const std::lock_guard lock(mutex);
        const auto found = values.find(key);
        if (found != values.end() && found->second == value && !writer->IsUnstored(key))
            return;
    }
    Apply(key, value);
}

void LocalPreferences::DeleteKey(const std::string& key) {
    Apply(key, std::nullopt);
}

void LocalPreferences::Apply(const std::string& key, std::optional<std::string> value) {
    {
        const std::lock_guard lock(mutex);
        const auto kept = values.find(key);
        const auto lost = damaged.find(key);
        if (gathering && gathering->store == this && !gathering->before.contains(key))
            gathering->before[key] = {kept == values.end() ? std::nullopt : std::optional(kept->second),
                                      lost == damaged.end() ? std::nullopt : std::optional(lost->second)};
        if (lost != damaged.end())
            damaged.erase(lost);
        if (value)
            values.insert_or_assign(key, *value);
        else if (kept != values.end())
            values.erase(kept);
    }
    if (gathering && gathering->store == this)
        gathering->changes.emplace_back(key, std::move(value));
    else
        writer->Add({{key, std::move(value)}});
}

void LocalPreferences::Together(const std::function<void()>& changes) {
    if (gathering && gathering->store == this)
        return changes();
    Gathering group{this};
    gathering = &group;
    try {
        changes();
    } catch (...) {
        gathering = nullptr;
        const std::lock_guard lock(mutex);
        for (auto& [key, texts] : group.before) {
            auto& [value, damage] = texts;
            if (value)
                values.insert_or_assign(key, std::move(*value));
            else
                values.erase(key);
            if (damage)
                damaged.insert_or_assign(key, std::move(*damage));
        }
        throw;
    }
    gathering = nullptr;
    if (!group.changes.empty())
        writer->Add(std::move(group.changes));
}

Engine::Task<> LocalPreferences::Stored() {
    const std::shared_ptr<Writer> pending = writer;
    const std::uint64_t latest = pending->Latest();
    co_await Engine::WaitUntil([pending, latest] { return pending->IsWritten(latest); });
    if (const auto failure = pending->FailureOf(latest))
        throw Engine::Error(*failure);
}

} // namespace QuillmereGames::Fernhollow::Platform
