#pragma once

#include "engine/async/Task.h"
#include "engine/base/Errors.h"

#include <string>
#include <vector>

namespace QuillmereGames::Fernhollow::Authentication {

/// The note in the preferences that an account's deletion has begun. It reaches the disk before anything of the
/// account goes, and goes itself once all of it has, so that a deletion which a kill cuts short is finished at the next
/// start instead of leaving the account half there.
class AccountDeletion {
public:
    /// A deletion that this device began waits for the cloud, and may have deleted something already.
    struct WaitsForCloudError : Engine::Error {
        using Error::Error;
    };

    /// The accounts whose deletion has begun and not ended.
    static std::vector<std::string> Noted();
    static bool IsNoted(const std::string& account);

    /// Done once the note is on the disk. If it cannot be stored, the task fails and no note is left.
    static Engine::Task<> Note(std::string account);
    static void Remove(const std::string& account);
};

} // namespace QuillmereGames::Fernhollow::Authentication
