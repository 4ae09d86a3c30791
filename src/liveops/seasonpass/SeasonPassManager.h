#pragma once

#include "engine/scene/Component.h"
#include "liveops/UserSaveText.h"
#include "liveops/seasonpass/Season.h"

namespace QuillmereGames::Fernhollow::SeasonPass {

/// Holds the current season and records what the player takes of it. It grants nothing itself: whoever claims a prize
/// pays it out when the claim succeeds. The season is stored for each user on every change, and one that has ended is
/// replaced when it is next loaded.
class SeasonPassManager : public Engine::Component {
public:
    /// Null in a scene without one.
    static SeasonPassManager* Instance();

    /// Starts a season if there is none, for which the generator's `Init` must have completed.
    void Init();
    bool Initialized() const { return initialized; }

    /// Null until a season has been loaded or started.
    const std::shared_ptr<Season>& Current() const { return current; }
    void StartNewSeason();

    /// A refusal by any of these is false with an error line, and changes nothing.
    bool ClaimPrize(const std::shared_ptr<SeasonPrize>& prize);
    bool ActivatePremium();
    bool ClaimBonus();

    static void SaveSeason();
    static bool IsSeasonPassUnlocked();

    /// Empty without a season. Neither this nor `LoadSave` waits.
    Engine::Task<std::string> GetSavePref() const;
    /// A text that cannot be read fails the task and leaves the current season.
    Engine::Task<> LoadSave(std::string save);

private:
    void Awake() override;
    void Update(float seconds) override;
    Engine::Task<> LoadForUser();
    void Store();

    bool HasSeason() const { return initialized && current; }
    /// Null when the prize may be claimed.
    const char* WhyNotClaimable(const std::shared_ptr<SeasonPrize>& prize) const;

    LiveOps::UserSaveText saveText{"season_pass"};
    std::shared_ptr<Season> current;
    bool initialized = false;
};

} // namespace QuillmereGames::Fernhollow::SeasonPass
