/*
 * Reports failed saving from the stored flag first, then from the preferences service; an absent
 * service counts as no refusal.
 */
#include "model/state/SaveEvents.h"

#include "platform/Preferences.h"

namespace QuillmereGames::Fernhollow::Runtime {

bool SaveEvents::SavingFails() {
    if (Engine::GameLocal<SaveEvents>().savingFails)
        return true;
    const auto* preferences = Engine::FindService<Platform::Preferences>();
    return preferences && preferences->Refusal();
}

} // namespace QuillmereGames::Fernhollow::Runtime
