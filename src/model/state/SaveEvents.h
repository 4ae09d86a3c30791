#pragma once

#include "engine/base/Services.h"
#include "engine/scene/Event.h"

namespace QuillmereGames::Fernhollow::Runtime {

/// Announcements about saving, for systems that keep state outside the save and for the interface.
class SaveEvents {
public:
    /// Raised when a season changes.
    static Engine::Event<>& ForceSave() { return Engine::GameLocal<SaveEvents>().forceSave; }

    /// Whether anything could not be kept on this device: the disk refused the latest write of the preferences, with
    /// what it took still waiting in memory, or the latest save failed before it reached them.
    static bool SavingFails();
    static void SetSavingFails(bool fails) { Engine::GameLocal<SaveEvents>().savingFails = fails; }

    /// Whether the game goes on from the cloud's copy because this device's copy was lost, until the player has seen
    /// the notice of it.
    static bool CloudCopyUsed() { return Engine::GameLocal<SaveEvents>().cloudCopyUsed; }
    static void SetCloudCopyUsed(bool used) { Engine::GameLocal<SaveEvents>().cloudCopyUsed = used; }

private:
    Engine::Event<> forceSave;
    bool savingFails = false;
    bool cloudCopyUsed = false;
};

} // namespace QuillmereGames::Fernhollow::Runtime
