#pragma once

#include "app/DataFolderLock.h"
#include "app/Options.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Application.h"
#include "platform/local/LocalPreferences.h"

#include <optional>

namespace QuillmereGames::Fernhollow::App {

/// A run without a display, which repeats exactly: its clock is virtual and its chance is seeded.
struct Headless {
    Engine::DateTime start;
    std::uint64_t seed;
    /// Without it workers run beside the game, as they do under a window, and the run no longer repeats.
    bool lockstepWorkers = true;
    Platform::LocalPreferences::Writes preferenceWrites = Platform::LocalPreferences::Writes::ByWorker;
};

/// Puts the engine, a host, the services of this computer and a scene together. Errors go to standard error.
class Game {
public:
    /// Everything stands afterwards but the scene, so that the services can be prepared before it starts.
    explicit Game(Options options, std::optional<Headless> headless = {});

    void LoadScene();

    /// Returns when the player has quit. Where the disk refuses the last save, the window says so first, and plays on
    /// until the player has tried again or chosen to end without it, or asks once more to quit. A headless game is
    /// played through its `Engine::HeadlessHost` instead.
    void PlayInWindow();

private:
    void ReportToStandardError() const;

    const Options options;
    DataFolderLock lock;
    Engine::Application application;
};

} // namespace QuillmereGames::Fernhollow::App
