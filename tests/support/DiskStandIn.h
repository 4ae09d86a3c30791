#pragma once

#include <chrono>
#include <climits>
#include <string>
#include <thread>

namespace QuillmereGames::Fernhollow::Testing {

/// Stands between SQLite and the disk, for files opened after `Install`: counts their syncs by thread, can make each
/// sync take longer, as it does on a busy hard disk, and can refuse writes, as a full or failing disk does.
class DiskStandIn {
public:
    struct Counts {
        int watched = 0;
        int others = 0;
    };

    /// Makes the stand-in SQLite's default way to the files. Once; later calls do nothing.
    static void Install();
    /// The thread counted as `watched`; counts start from zero.
    static void Watch(std::thread::id thread);
    static Counts Taken();
    /// Each sync waits this long before it is made.
    static void SetDelay(std::chrono::microseconds delay);

    /// From now on, counts what changes the files whose name begins with `name`, their journals included: each write,
    /// sync and truncation. The `first` of them to come, and those after it until `count` have been refused, fail as on
    /// a full disk.
    static void Refuse(const std::string& name, int first = 1, int count = INT_MAX);
    /// Refuses nothing from now on.
    static void GiveRoom();
    /// How many changes of the files came since `Refuse`, and how many of them were refused.
    static int Writes();
    static int Refused();
};

} // namespace QuillmereGames::Fernhollow::Testing
