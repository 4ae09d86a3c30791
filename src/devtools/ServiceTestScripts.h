#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::DevTools {

/// Checks that a preference which is deleted and then set to the empty text reads back as that.
class PlayerPrefCheck : public Engine::Component {
private:
    void OnEnable() override { StartRoutine(Check()); }
    Engine::Routine Check();
};

/// Reads the first event straight from the cloud, past the game's cache. Only a failure shows, in the log.
class DebugEventDatabase : public Engine::Component {
private:
    void OnEnable() override { ReadFirstEvent().Forget(); }
    Engine::Task<> ReadFirstEvent();
};

/// Settings for a test scene, which nothing reads.
class DebugClearSave : public Engine::Component {
public:
    static void Describe(Engine::Fields<DebugClearSave>& fields);

private:
    bool _clearAllOnAwake = false, _clearLocalOnAwake = false, _clearRemoteOnAwake = false;
};

/// Marks the object that stands for a first launch in a test scene.
class DebugFirstLaunchParameters : public Engine::Component {};

} // namespace QuillmereGames::Fernhollow::DevTools
