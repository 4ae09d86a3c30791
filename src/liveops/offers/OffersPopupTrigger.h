#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow {

/// Reports the moments at which the running offer would be put before the player, no more often than the remote
/// cooldown allows. It shows nothing, and listens to nothing by itself.
class OffersPopupTrigger : public Engine::Component {
public:
    static constexpr const char* COOLDOWN_REMOTE_KEY = "offers_popup_cooldown";
    static constexpr const char* TRIFOLD_COOLDOWN_SAVE_KEY = "previous_trifold_popup_time";

    static void ShowPopup();

    static void IslandItemCompleted(const std::pair<std::string, int>& /*item*/) { ShowPopup(); }
    static void IslandUnlocked(const std::string& /*buildSet*/) { ShowPopup(); }
};

} // namespace QuillmereGames::Fernhollow
