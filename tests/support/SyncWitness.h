#pragma once

#include <chrono>
#include <thread>

namespace QuillmereGames::Fernhollow::Testing {

/// Stands between SQLite and the disk, for files opened after `Install`: counts their syncs by thread, and can make
/// each sync take longer, as it does on a busy hard disk.
class SyncWitness {
public:
    struct Counts {
        int watched = 0;
        int others = 0;
    };

    /// Makes the witness SQLite's default way to the files. Once; later calls do nothing.
    static void Install();
    /// The thread counted as `watched`; counts start from zero.
    static void Watch(std::thread::id thread);
    static Counts Taken();
    /// Each sync waits this long before it is made.
    static void SetDelay(std::chrono::microseconds delay);
};

} // namespace QuillmereGames::Fernhollow::Testing
