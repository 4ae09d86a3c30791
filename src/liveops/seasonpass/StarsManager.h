#pragma once

#include "engine/scene/Component.h"
#include "liveops/UserSaveText.h"

namespace QuillmereGames::Fernhollow::SeasonPass {

/// Holds the player's stars, which open the season's free prizes. They are stored for each user on every change.
class StarsManager : public Engine::Component {
public:
    /// Null in a scene without one.
    static StarsManager* Instance();

    int Stars() const { return stars; }
    void SetStars(int count);

private:
    void Update(float seconds) override;

    LiveOps::UserSaveText saveText{"season_stars"};
    int stars = 0;
};

} // namespace QuillmereGames::Fernhollow::SeasonPass
