#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::DevTools {

/// Ends the process at once in one of four abnormal ways, to try the crash reporting.
class Crash : public Engine::Component {
public:
    static void Describe(Engine::Fields<Crash>& fields);

    void CrashGameAbort();
    void CrashGameAccessViolation();
    void CrashGameFatalError();
    void CrashGamePureVirtualFunction();
};

} // namespace QuillmereGames::Fernhollow::DevTools
