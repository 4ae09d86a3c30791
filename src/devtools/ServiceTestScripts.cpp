/*
 * Holds small components for test scenes: two exercise the preferences and the realtime database
 * when enabled, and the others only carry settings or mark an object.
 */
#include "devtools/ServiceTestScripts.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/scene/Fields.h"
#include "platform/Preferences.h"
#include "platform/RealtimeDatabase.h"

namespace QuillmereGames::Fernhollow::DevTools {

namespace {
constexpr const char* TEST_KEY = "TEST";
}

COMPONENT(PlayerPrefCheck);
COMPONENT(DebugEventDatabase);
COMPONENT(DebugClearSave);
COMPONENT(DebugFirstLaunchParameters);

Engine::Routine PlayerPrefCheck::Check() {
    auto& preferences = Engine::Service<Platform::Preferences>();
    preferences.SetString(TEST_KEY, "TEST");
    co_await Engine::Delay(1);
    // Deleting and setting follow each other without a wait, and the delay comes only before the
    // read. The key stays in the preferences afterwards.
    preferences.DeleteKey(TEST_KEY);
    preferences.SetString(TEST_KEY, "");
    co_await Engine::Delay(1);
    Engine::Log::Info("Read pref: " + preferences.GetString(TEST_KEY));
}

Engine::Task<> DebugEventDatabase::ReadFirstEvent() {
    // The value read is dropped; awaiting it lets a failure reach the task.
    co_await Engine::Service<Platform::RealtimeDatabase>().Read("events/0");
}

void DebugClearSave::Describe(Engine::Fields<DebugClearSave>& fields) {
    FIELDS(_clearAllOnAwake, _clearLocalOnAwake, _clearRemoteOnAwake);
}

} // namespace QuillmereGames::Fernhollow::DevTools
