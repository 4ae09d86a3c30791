#pragma once

#include "engine/async/Task.h"

#include <string>

namespace QuillmereGames::Fernhollow::Platform {

/// The store that the game was installed from.
class AppStore {
public:
    virtual ~AppStore() = default;

    virtual std::vector<std::string> InstalledPackages() const = 0;

    /// Ends when the player is back, whether or not they wrote a review. It never fails.
    virtual Engine::Task<> LaunchReviewFlow() = 0;
};

} // namespace QuillmereGames::Fernhollow::Platform
