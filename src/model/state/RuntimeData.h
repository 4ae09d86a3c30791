#pragma once

#include "foundations/Singleton.h"
#include "model/state/RuntimeModel.h"

#include <functional>
#include <optional>

namespace QuillmereGames::Fernhollow::Runtime {

/// Time away from the game whose income has not been paid.
struct Absence {
    /// In UTC.
    Engine::DateTime Start;
    /// Counts the player's departures; the absence covers those up to this one.
    int Departure = 0;
    /// When the player came back; income has run as usual since. Without it, the absence lasts until now.
    std::optional<Engine::DateTime> End;
};

/// Owns the player's save: loads it, hands out its sections, and stores it every few seconds, on going to the
/// background and on quitting. The document belongs to the user it was loaded or replaced for, and is never stored
/// under another, whatever `UserId` has become. docs/save-format.md has the rules.
class RuntimeData : public Core::Singleton<RuntimeData> {
public:
    static constexpr float SAVE_INTERVAL = 5;
    static constexpr float RETRY_INTERVAL = 3;

    // The document is replaced whole at sign-in. To keep a section across a frame or an await, copy its pointer from
    // `CurrentSave()`. Before the first load these throw.
    BoostsState& Boosts() const { return *Model().Boosts; }
    LevelsState& Levels() const { return *Model().Levels; }
    TimewarpState& Timewarps() const { return *Model().Timewarps; }
    CurrencyState& Currencies() const { return *Model().Currencies; }
    BuildProgressState& Progress() const { return *Model().Progress; }
    PurchaseState& Purchases() const { return *Model().Purchases; }
    LoginRewardState& Rewards() const { return *Model().Rewards; }
    const std::shared_ptr<RuntimeModel>& CurrentSave() const { return model; }

    bool Initialized() const { return initialized; }

    /// Whether the current document is stored under some user. It is not once that user's save has been deleted, until
    /// the next `Load` or `ReplaceSave`.
    bool CurrentSaveHasOwner() const { return !owner.empty(); }
    /// Whose the current document is. During an account change it stays the old user until the new document is in
    /// place, whatever `UserId` says.
    const std::string& Owner() const { return owner; }

    /// Whose save is loaded, fetched, replaced or deleted next. Those operations wait while it is blank.
    const std::string& UserId() const { return userId; }
    void SetUserId(std::string id) { userId = std::move(id); }

    /// Stops only the countdown.
    bool SaveTimerEnabled() const { return saveTimerEnabled; }
    void SetSaveTimerEnabled(bool enabled) { saveTimerEnabled = enabled; }

    /// For the length of an account operation: nothing is saved automatically and `Save` waits. Only `ReplaceSave`
    /// writes.
    void SetSavesHeld(bool held) { savesHeld = held; }
    /// Whether a `Save` started now stores at once. It waits while an account operation holds the saves, or while the
    /// current document's stored save is being deleted.
    bool MaySave() const { return !savesHeld && !deleting; }

    /// For a change made in two steps, such as a spin of the wheel, charged when it starts and paid when it stops: the
    /// countdown's saves wait, so that none stores the first step alone, and one follows as soon as the hold ends.
    /// Going to the background and quitting save as ever, so their handlers must finish the change first.
    void SetAutosavesHeld(bool held) { autosavesHeld = held; }

    /// Told why, each time that the load finds the cloud out of reach and is about to try again.
    using WaitReport = std::function<void(const std::string& reason)>;

    /// Loads the save; the time since it was stored becomes the unpaid absence. It fails as `Load` does, and may then
    /// be called again.
    Engine::Task<> Init(WaitReport waiting = {});

    /// Makes the user's save current, or a new one if the user has none. While the cloud cannot be reached the read is
    /// tried again every `RETRY_INTERVAL` seconds; any other failure fails the task and changes nothing, a save that is
    /// there but cannot be read with an `UnreadableSaveError`.
    Engine::Task<> Load(WaitReport waiting = {});

    /// Makes `save` current without an owner, as the game is after its user's save was deleted: it is stored again only
    /// once a new user takes it over.
    void KeepUnowned(std::shared_ptr<RuntimeModel> save) { MakeCurrent(std::move(save), {}); }

    /// The local copy is written before this returns; the task follows the write to the cloud. A document without an
    /// owner is not stored.
    Engine::Task<> Save();

    /// The user's save, or null if there is none, without making it current. A read that fails fails the task.
    Engine::Task<std::shared_ptr<RuntimeModel>> FetchSave();
    /// The same from the cloud, or this device's copy if that was saved later. Null only if the cloud has no save.
    Engine::Task<std::shared_ptr<RuntimeModel>> FetchNewerSave();

    /// Makes `save` the current document of `UserId` and stores it. Anything but a `RuntimeModel` is ignored.
    Engine::Task<> ReplaceSave(std::shared_ptr<IRuntimeModel> save);

    /// Removes a user's stored save, and gives whether it could. If the current document is that user's it stays in
    /// memory, but nothing is stored until the next `Load` or `ReplaceSave`.
    Engine::Task<bool> Delete();
    Engine::Task<bool> DeleteSaveOf(std::string user);
    /// Whether the cloud holds a save of the user. Fails where the cloud cannot be reached.
    static Engine::Task<bool> HasSaveInCloud(std::string user);

    static std::shared_ptr<RuntimeModel> CreateNewSave();

    /// An absence begins with the loaded save and whenever the game goes to the background. While one is unpaid, saves
    /// keep its start as `PreviouslyActive`, so that quitting does not lose it.
    std::optional<Absence> UnpaidAbsence() const;

    /// Pay the absence if, and only if, this gives true, which it does once. If the player has left again since
    /// `absence` was taken, that later time remains unpaid.
    bool SettleAbsence(const Absence& absence);

    /// Now in UTC, unless the clock reads earlier than a time that the game has already seen: then that time, plus what
    /// has been played since. It never goes back, and every stamp that a wait is measured from takes it, so that
    /// setting the clock back and forth brings nothing sooner than real time would. A clock that was far ahead and is
    /// put right holds it at the old reading until real time has caught up. Saves keep it as `LatestSeen`.
    Engine::DateTime LatestTime();

private:
    void Update(float seconds) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    RuntimeModel& Model() const;
    Engine::Task<std::string> WaitForUserId();
    void MakeCurrent(std::shared_ptr<RuntimeModel> save, std::string user);
    Engine::Task<> Store();
    void SaveAutomatically();
    void BeginAbsence(Engine::DateTime start);
    void Stamp();

    std::shared_ptr<RuntimeModel> model;
    std::string userId;
    /// Whose the current document is; empty once its stored save has been deleted.
    std::string owner;

    float timeToNextSave = 0;
    bool initialized = false;
    bool saveTimerEnabled = true;
    bool savesHeld = false;
    bool autosavesHeld = false;
    bool inBackground = false;
    /// The current document's stored save is being deleted.
    bool deleting = false;

    /// Oldest first.
    std::vector<Absence> unpaid;
    int departures = 0;
    Engine::DateTime lastStamped;
    Engine::DateTime latest;
};

} // namespace QuillmereGames::Fernhollow::Runtime
