/*
 * Puts a layer between SQLite and the disk that counts, slows and refuses changes to files.
 * Install() makes it the default VFS, so databases opened afterwards without naming another go
 * through it. Open() then gives SQLite a record of its own kind, with the disk's record directly
 * behind it. Writes, truncations and syncs ask Refuses() first, and other calls are passed on.
 * Settings and counts are shared by the whole process and stay until they are set again.
 */
#include "support/DiskStandIn.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>
#include <stdexcept>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

// SQLite may call in from several threads while a test changes the settings, so the fields are
// read and written only under the mutex.
struct Watching {
    std::mutex mutex;
    std::thread::id thread;
    DiskStandIn::Counts counts;
    std::chrono::microseconds delay{0};
    /// The files whose changes are counted, by the start of their name; none where empty.
    std::string refusing;
    // Changes are numbered from 1 since the last Refuse(). From number `first` on they are
    // refused, until `count` of them have been.
    int first = 0;
    int count = 0;
    int writes = 0;
    int refused = 0;
};

Watching& Shared() {
    static Watching watching;
    return watching;
}

/// The default way to the disk, which does all the work.
sqlite3_vfs* disk = nullptr;

/// What SQLite allocates for a file: this, followed by the disk's own record of the file.
struct StandInFile {
    // Must stay the first member: SQLite only knows a pointer to this base, and the casts below
    // turn it back into the whole record.
    sqlite3_file base;
    /// SQLite keeps it unchanged until the file is closed; null for a temporary file.
    const char* name;

    // The first byte after this struct. With 8-byte pointers the struct takes 16 bytes, so the
    // disk's record begins at byte 16 of the block.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<StandInFile*>(file)->Real();
}

/// Counts a change of the file, and gives whether it is refused.
bool Refuses(sqlite3_file* file) {
    Watching& watching = Shared();
    const std::lock_guard lock(watching.mutex);
    const char* path = reinterpret_cast<StandInFile*>(file)->name;
    if (watching.refusing.empty() || !path)
        return false;
    // Only the file's name counts, not its folder, and only its start: "cloud.db" also covers
    // "cloud.db-wal" and "cloud.db-journal".
    const char* slash = std::strrchr(path, '/');
    if (std::strncmp(slash ? slash + 1 : path, watching.refusing.c_str(), watching.refusing.size()) != 0)
        return false;
    // A change is counted whether or not it is refused. With first = 3 and count = 2, changes 1
    // and 2 pass, 3 and 4 are refused, and 5 passes again.
    const bool refuses = ++watching.writes >= watching.first && watching.refused < watching.count;
    watching.refused += refuses;
    return refuses;
}

const sqlite3_io_methods& Methods(sqlite3_file* file) {
    return *Real(file)->pMethods;
}

int Sync(sqlite3_file* file, int flags) {
    if (Refuses(file))
        return SQLITE_IOERR_FSYNC;
    Watching& watching = Shared();
    std::chrono::microseconds delay;
    {
        const std::lock_guard lock(watching.mutex);
        // A refused sync has returned by now, so these counts hold only syncs that are passed on
        // to the disk. The condition picks which of the two counters is raised.
        ++(std::this_thread::get_id() == watching.thread ? watching.counts.watched : watching.counts.others);
        delay = watching.delay;
    }
    // Slept after the lock is released, so that one slow sync does not hold up other threads that
    // only want to count.
    std::this_thread::sleep_for(delay);
    return Methods(file).xSync(Real(file), flags);
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    // A refused write looks like a full disk, while a refused sync or truncation is reported as an
    // input/output error.
    return Refuses(file) ? SQLITE_FULL : Methods(file).xWrite(Real(file), bytes, count, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Refuses(file) ? SQLITE_IOERR_TRUNCATE : Methods(file).xTruncate(Real(file), size);
}

// Everything but the changes goes straight to the disk's file.
constexpr sqlite3_io_methods STAND_IN_METHODS = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return Methods(file).xClose(Real(file)); },
    .xRead = [](sqlite3_file* file, void* bytes, int count,
                sqlite3_int64 offset) { return Methods(file).xRead(Real(file), bytes, count, offset); },
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = [](sqlite3_file* file, sqlite3_int64* size) { return Methods(file).xFileSize(Real(file), size); },
    .xLock = [](sqlite3_file* file, int level) { return Methods(file).xLock(Real(file), level); },
    .xUnlock = [](sqlite3_file* file, int level) { return Methods(file).xUnlock(Real(file), level); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return Methods(file).xCheckReservedLock(Real(file), held); },
    .xFileControl = [](sqlite3_file* file, int operation,
                       void* argument) { return Methods(file).xFileControl(Real(file), operation, argument); },
    .xSectorSize = [](sqlite3_file* file) { return Methods(file).xSectorSize(Real(file)); },
    .xDeviceCharacteristics = [](sqlite3_file* file) { return Methods(file).xDeviceCharacteristics(Real(file)); },
    .xShmMap = [](sqlite3_file* file, int page, int pageSize, int extend,
                  void volatile** mapped) { return Methods(file).xShmMap(Real(file), page, pageSize, extend, mapped); },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return Methods(file).xShmLock(Real(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { Methods(file).xShmBarrier(Real(file)); },
    .xShmUnmap = [](sqlite3_file* file, int deletes) { return Methods(file).xShmUnmap(Real(file), deletes); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int count,
                 void** mapped) { return Methods(file).xFetch(Real(file), offset, count, mapped); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* mapped) { return Methods(file).xUnfetch(Real(file), offset, mapped); },
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* openedFlags) {
    const int result = disk->xOpen(disk, name, Real(file), flags, openedFlags);
    reinterpret_cast<StandInFile*>(file)->name = name;
    // SQLite closes a file whose methods are set, even one that failed to open.
    file->pMethods = Real(file)->pMethods ? &STAND_IN_METHODS : nullptr;
    return result;
}

} // namespace

void DiskStandIn::Install() {
    static std::once_flag installed;
    // If the function throws, the flag stays unset and the next call tries again. Once it has
    // succeeded, further calls do nothing.
    std::call_once(installed, [] {
        disk = sqlite3_vfs_find(nullptr);
        // The copy below reads every field of a version 3 VFS; the struct of an older one may end
        // before them.
        if (!disk || disk->iVersion < 3)
            throw std::runtime_error("SQLite has no default way to the disk that a stand-in can take the place of.");
        // The rest of the disk's functions keep its own data, and so work as they are.
        static sqlite3_vfs standIn = *disk;
        // SQLite allocates this many bytes for each open file, so it must cover both records. The
        // copy is static because SQLite keeps the pointer after registration.
        standIn.szOsFile = static_cast<int>(sizeof(StandInFile)) + disk->szOsFile;
        standIn.pNext = nullptr;
        standIn.zName = "fernhollow-disk-stand-in";
        standIn.xOpen = Open;
        // The 1 makes it the default, used whenever a database is opened without naming a VFS.
        if (sqlite3_vfs_register(&standIn, 1) != SQLITE_OK)
            throw std::runtime_error("SQLite refuses the stand-in for the disk.");
    });
}

// Starts the sync counts from zero but leaves the delay and the refusals as they are.
void DiskStandIn::Watch(std::thread::id thread) {
    Watching& watching = Shared();
    const std::lock_guard lock(watching.mutex);
    watching.thread = thread;
    watching.counts = {};
}

DiskStandIn::Counts DiskStandIn::Taken() {
    Watching& watching = Shared();
    const std::lock_guard lock(watching.mutex);
    return watching.counts;
}

void DiskStandIn::SetDelay(std::chrono::microseconds delay) {
    Watching& watching = Shared();
    const std::lock_guard lock(watching.mutex);
    watching.delay = delay;
}

void DiskStandIn::Refuse(const std::string& name, int first, int count) {
    Watching& watching = Shared();
    const std::lock_guard lock(watching.mutex);
    watching.refusing = name;
    watching.first = first;
    watching.count = count;
    // Numbering starts anew, so `first` counts from this call and not from the start of the
    // process.
    watching.writes = watching.refused = 0;
}

void DiskStandIn::GiveRoom() {
    Watching& watching = Shared();
    const std::lock_guard lock(watching.mutex);
    // With the limit lowered to what has already been refused, no further change is. If 2 of 5
    // were refused, count becomes 2. Changes are still counted, and Refused() keeps its total.
    watching.count = watching.refused;
}

int DiskStandIn::Writes() {
    Watching& watching = Shared();
    const std::lock_guard lock(watching.mutex);
    // Includes the refused changes, but only those of the files chosen by Refuse().
    return watching.writes;
}

int DiskStandIn::Refused() {
    Watching& watching = Shared();
    const std::lock_guard lock(watching.mutex);
    return watching.refused;
}

} // namespace QuillmereGames::Fernhollow::Testing
