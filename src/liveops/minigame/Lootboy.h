#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow {

/// The popup with a partner's one-time gift, for a player who has been made eligible.
class Lootboy : public Engine::Component {
public:
    static constexpr int CRYSTALS = 5;
    static constexpr int PRODUCTION_SECONDS = 600;

    static void Describe(Engine::Fields<Lootboy>& fields);
    /// Null in a scene without one.
    static Lootboy* Instance();

    void Init();
    void ShowPopUp();
    /// Pays only while the popup is open, and uses up the eligibility.
    void OnCollectRewardsButton();

    bool isLootBoyEligible = false;

private:
    Engine::Ref<Engine::SceneObject> lootboyPopUp;
};

} // namespace QuillmereGames::Fernhollow
