#pragma once

#include "foundations/Singleton.h"

namespace QuillmereGames::Fernhollow::Analytics {

/// Checks at start-up that crashes can be reported, and says in the log when they cannot.
class CrashlyticsManager : public Core::Singleton<CrashlyticsManager> {
public:
    /// Never fails.
    Engine::Task<> Init();
};

} // namespace QuillmereGames::Fernhollow::Analytics
