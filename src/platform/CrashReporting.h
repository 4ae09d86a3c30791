#pragma once

#include "engine/async/Task.h"

namespace QuillmereGames::Fernhollow::Platform {

/// The service that keeps a report of every crash.
class CrashReporting {
public:
    enum class DependencyStatus { Available, UnavailablePermission, UnavailableOther };

    virtual ~CrashReporting() = default;

    /// Sets up what the service needs, as far as it can.
    virtual Engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
};

} // namespace QuillmereGames::Fernhollow::Platform
