#pragma once

#include "engine/base/DateTime.h"

namespace QuillmereGames::Fernhollow::Runtime {

/// What the save remembers of time warps.
struct TimewarpState {
    /// In local time.
    Engine::DateTime LastFreeTimewarpActivationTime;

    static void JsonMembers(auto& self, auto&& member) {
        member("last_free_timewarp_activation_time", self.LastFreeTimewarpActivationTime);
    }
};

} // namespace QuillmereGames::Fernhollow::Runtime
