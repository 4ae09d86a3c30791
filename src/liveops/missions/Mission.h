#pragma once

#include "engine/async/Task.h"

#include <memory>
#include <string>

namespace QuillmereGames::Fernhollow::Engine {
class Sprite;
}

namespace QuillmereGames::Fernhollow::Missions {

/// The values are saved. Only `COLLECT_CASH` and `PURCHASE` have missions.
enum class MissionType {
    COLLECT_CASH,
    COMPLETE_VEHICLE,
    KILL_BOSS,
    PRESTIGE,
    PURCHASE,
    UNLOCK_VEHICLE,
    CAMPAIGN_UPGRADE
};

/// A goal that pays crystals, once.
class Mission {
public:
    virtual ~Mission() = default;

    virtual Missions::MissionType MissionType() const = 0;
    virtual bool CanCollect() const = 0;
    /// The value of the bar, which is full at 1.
    virtual float Progress() const = 0;
    virtual std::string ProgressText() const = 0;

    /// The location is where the player can work toward the goal.
    virtual bool CanOpenLocation() const { return true; }
    virtual void OpenLocation() const = 0;

    virtual bool IsSameTarget(const Mission& other) const = 0;

    /// The save text holds the target alone. Neither of these waits.
    virtual Engine::Task<> LoadSave(std::string save) = 0;
    virtual Engine::Task<std::string> GetSavePref() const = 0;

    /// Pays the reward, and says whether it did. A mission that is incomplete or already collected logs an error
    /// instead. One that the manager does not hold now, or whose claim could not be stored with the game now, pays
    /// nothing.
    bool Collect();
    bool IsCollected() const { return isCollected; }

    std::string Title;
    int Reward = 0;
    std::shared_ptr<Engine::Sprite> Icon;

protected:
    /// Logs a warning when it is not.
    bool IsSameKind(const Mission& other) const;

private:
    bool isCollected = false;
};

} // namespace QuillmereGames::Fernhollow::Missions
