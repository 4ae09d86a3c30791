#pragma once

#include "engine/async/Waits.h"
#include "engine/base/Errors.h"
#include "foundations/Json.h"
#include "model/state/RuntimeModel.h"

namespace QuillmereGames::Fernhollow::Runtime {

/// The save is there but is no game that this version can read. Unlike a cloud that cannot be reached, trying again
/// does not help until someone mends it.
struct UnreadableSaveError : Engine::Error {
    using Error::Error;
};

/// The cloud did not answer for the save. It may when asked again, unlike any other failure of a read.
struct UnreachableCloudError : Engine::Error {
    using Error::Error;
};

/// The save was read, but this device could not keep it, as a full disk cannot. It may be kept when tried again.
struct UnkeptSaveError : Engine::Error {
    using Error::Error;
};

/// Where saves are kept: for each user a cloud node, and a copy on this device that never expires. Its requests reach
/// the cloud one after another, so an older document never replaces a newer one or undoes a deletion.
class SaveStore {
public:
    /// `NewerCopy` reads the cloud and keeps this device's copy instead if that was saved later, as a copy is when the
    /// cloud could not be reached for it. Only the cloud can say that the user has no save.
    enum class Source { LocalCopyFirst, NewerCopy };

    /// Null when the user has no save. Any other failure is logged and passed on, and changes nothing that is stored; a
    /// save that came but cannot be read is an `UnreadableSaveError`, and so is a damaged copy on this device while the
    /// cloud has none. A cloud that does not answer is an `UnreachableCloudError`. The cloud's copy reaches the disk of
    /// this device before the task ends, or the task fails with an `UnkeptSaveError`. When this device's copy is lost
    /// and the cloud's takes its place, `SaveEvents::CloudCopyUsed` tells the player.
    Engine::Task<std::shared_ptr<RuntimeModel>> Read(std::string user, Source source);

    /// The local copy is on its way to the disk before this returns, ahead of any later change of the preferences, and
    /// `SaveEvents::SavingFails` tells while it could not be stored.
    Engine::Task<> Write(const std::string& user, const RuntimeModel& save);

    /// Gives whether the save is gone.
    Engine::Task<bool> Delete(std::string user);

    /// Whether the cloud holds a save for the user, readable or not. A cloud that does not answer is an
    /// `UnreachableCloudError`.
    Engine::Task<bool> InCloud(std::string user);

private:
    class Turn;

    Engine::Task<> Upload(std::string path, Json document);
    /// `localLost` tells that this device had a copy that could not be read: the cloud must then have one.
    Engine::Task<std::shared_ptr<RuntimeModel>> Download(std::string path, std::shared_ptr<RuntimeModel> local,
                                                         bool localLost);

    /// Done when the latest request has ended.
    Engine::Task<> queueEnd = Engine::CompletedTask();
    /// Whether a load has seen what the preferences lost at the start.
    bool preferencesChecked = false;
};

} // namespace QuillmereGames::Fernhollow::Runtime
