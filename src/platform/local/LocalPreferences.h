#pragma once

#include "platform/Preferences.h"
#include "platform/local/SqliteFile.h"

#include <memory>

namespace QuillmereGames::Fernhollow::Platform {

/// Preferences in an SQLite file. They are read once, so that only a change touches the disk. Changes are written by a
/// worker, so that no frame waits for the disk, and each commit is merged into the file at once. Every entry carries a
/// checksum of its key and text, since SQLite checks its pages but not what they hold.
///
/// What the disk has not taken stays in memory and goes with the next commit, so that the file always holds either
/// all of a group of changes or none of it, and, once the disk takes writes again, what a reader sees. The groups of
/// different threads follow one another, but none waits for another's to be written; a change that another thread
/// makes meanwhile is no part of the group, and taking the group back keeps it.
class LocalPreferences : public Preferences {
public:
    /// `EachGroupAtOnce` makes every group, and every change outside one, a commit of its own, written by the thread
    /// that makes it before it goes on: the frames then wait for the disk. A worker may write so while the game runs,
    /// and tests that end the game between any two commits need it to.
    enum class Writes { ByWorker, EachGroupAtOnce };

    /// A damaged file fails with a `DamagedFileError` and is left as it is, unless `mayStartAfresh` gives true: then it
    /// is kept, with its journal, under another name, and a new file takes its place.
    explicit LocalPreferences(const std::filesystem::path& file, const std::function<bool()>& mayStartAfresh = {},
                              Writes writes = Writes::ByWorker);
    /// Writes what is still on its way, and whatever the disk refused before.
    ~LocalPreferences() override;

    std::optional<std::string> Find(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void Together(const std::function<void()>& changes) override;
    std::optional<std::string> FindDamaged(const std::string& key) const override;
    std::vector<std::string> KeysStartingWith(const std::string& prefix) const override;
    Engine::Task<> Stored() override;
    std::optional<std::string> Refusal() const override;
    std::string File() const override { return file; }

    std::string DamagedFileKept() const override { return damagedFileKept.string(); }

private:
    class Entries;

    void Load(const std::filesystem::path& file, Writes writes);
    void Apply(const std::string& key, std::optional<std::string> value);
    static std::filesystem::path SetAside(const std::filesystem::path& file);

    /// Shared with the jobs that write it, which may outlive the store.
    std::shared_ptr<Entries> entries;
    std::string file;
    std::filesystem::path damagedFileKept;
};

} // namespace QuillmereGames::Fernhollow::Platform
