/*
 * Has the crash-reporting service check its dependencies at start-up, and logs any result other
 * than available instead of failing.
 */
#include "analytics/CrashlyticsManager.h"

#include "engine/scene/Fields.h"
#include "foundations/Logger.h"
#include "platform/CrashReporting.h"

namespace QuillmereGames::Fernhollow::Analytics {

COMPONENT(CrashlyticsManager);

Engine::Task<> CrashlyticsManager::Init() {
    using Status = Platform::CrashReporting::DependencyStatus;
    const std::string failure = "Failed to initialize crashlytics, crash reporting might not be available.";
    try {
        // Awaited inside the try, so that an exception from the check is logged too and does not
        // reach whoever awaits Init.
        const Status status = co_await Engine::Service<Platform::CrashReporting>().CheckAndFixDependencies();
        if (status != Status::Available) {
            const std::string name(Engine::ENUM_NAMES<Status>[static_cast<int>(status)]);
            Logger::LogExceptionOnMainThread(failure + " Could not resolve all Firebase dependencies: " + name);
        }
    } catch (...) {
        Logger::LogExceptionOnMainThread(std::current_exception(), failure);
    }
}

} // namespace QuillmereGames::Fernhollow::Analytics
