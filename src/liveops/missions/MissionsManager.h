#pragma once

#include "engine/scene/Component.h"
#include "liveops/UserSaveText.h"
#include "liveops/missions/Mission.h"

#include <map>

namespace QuillmereGames::Fernhollow::Missions {

/// Keeps one current mission of each type, and makes the next from the last one collected, which is all that is saved.
/// It starts by itself once the player's game is ready, and over again on a change of account.
class MissionsManager : public Engine::Component {
public:
    using MissionsByType = std::map<MissionType, std::shared_ptr<Mission>>;

    struct IconContainer {
        std::shared_ptr<Engine::Sprite> iconSprite;
        MissionType missionType = MissionType::COLLECT_CASH;

        static void Describe(Engine::Fields<IconContainer>& fields);
    };

    static constexpr const char* MISSIONS_ENABLED_PROPERTY = "missions_enabled";

    static void Describe(Engine::Fields<MissionsManager>& fields);

    /// Null when the scene has none.
    static MissionsManager* Instance();

    /// Reads the remote switch and starts the first missions. Calling it again does nothing.
    void Init();
    bool IsEnabled() const { return isEnabled; }
    const MissionsByType& CurrentMissions() const { return currentMissions; }
    /// Whether the mission is a current one and its claim can be stored with the game now. A mission of the user before
    /// an account change answers for that user's texts, not the present game's.
    bool MayPay(const Mission& mission) const;

    /// Replaces the current mission of the type, with a harder one if it was collected. Null when there is no more.
    std::shared_ptr<Mission> StartNextMission(MissionType type);

    /// Neither of these waits. A text that cannot be read fails the task and changes no mission.
    Engine::Task<> LoadSave(std::string save);
    Engine::Task<std::string> GetSavePref() const;

    /// Raised when a user's missions have been loaded.
    Engine::Event<> Loaded;

private:
    void Update(float seconds) override;

    std::shared_ptr<Mission> NextMission(MissionType type) const;
    std::shared_ptr<Mission> NextCashMission() const;
    std::shared_ptr<Mission> NextPurchaseMission() const;
    std::shared_ptr<Engine::Sprite> IconOf(MissionType type) const;

    std::vector<IconContainer> missionIcons;

    MissionsByType lastCollectedMissions, currentMissions;
    LiveOps::UserSaveText saveText{"missions"};
    bool initialized = false;
    bool isEnabled = false;
};

} // namespace QuillmereGames::Fernhollow::Missions
