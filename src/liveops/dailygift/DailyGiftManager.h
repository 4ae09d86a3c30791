#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "liveops/UserSaveText.h"

namespace QuillmereGames::Fernhollow::DailyGift {

/// Counts the four gifts of a 24-hour period: one free, one for an ad straight after it, and two more for ads, three
/// hours apart. It starts by itself once the player's game is ready, and over again on a change of account. Times are
/// in UTC.
class DailyGiftManager : public Engine::Component {
public:
    static constexpr int MAX_STEPS = 4;
    static constexpr int FIRST_AD_STEP = 1;
    static constexpr const char* DAILY_GIFT_ACTIVE_PROPERTY = "daily_gift_active";
    static constexpr Engine::TimeSpan GIFT_WAIT_TIME = Engine::TimeSpan::FromHours(3);
    static constexpr Engine::TimeSpan GIFT_RESET_TIME = Engine::TimeSpan::FromHours(24);

    static void Describe(Engine::Fields<DailyGiftManager>& fields);

    /// Null when the scene has none.
    static DailyGiftManager* Instance();

    /// Reads the remote switch, and starts a period if the last one has ended.
    void Init();
    bool Active() const { return active; }

    /// The number of gifts collected in this period.
    int CurrentStep() const { return currentStep; }
    bool IsFirstGiftAvailable() const { return currentStep == 0; }
    bool IsNextGiftAd() const { return currentStep > 0; }
    bool HaveNextGift() const { return currentStep < MAX_STEPS; }
    bool IsAdGiftAvailable() const;

    Engine::DateTime NextGiftCollectTime() const { return nextGiftCollectTime; }
    Engine::DateTime LastGiftResetTime() const { return lastGiftResetTime; }
    Engine::DateTime NextGiftResetTime() const { return lastGiftResetTime + GIFT_RESET_TIME; }

    /// These pay the gift and record it if it is open and can be stored with the game now, and say whether it was.
    bool CollectFreeGift(int crystals);
    bool CollectAdGift(int crystals);
    /// Records a gift, open or not.
    void OnGiftCollected();

    std::string GetSavePref() const;
    /// A text that cannot be read throws and changes nothing.
    void LoadSave(const std::string& save);

    /// Raised when a period starts.
    Engine::Event<> GiftAvailable;
    Engine::Event<> GiftCollected;
    /// Raised when a user's gifts have been loaded.
    Engine::Event<> Loaded;

private:
    void Update(float seconds) override;
    void LoadForUser();
    void ResetGiftIfDue();
    void Pay(int crystals, const std::string& description);

    Engine::Ref<Engine::SceneObject> dailyGiftActiveRoot, dailyGiftInactiveRoot;

    LiveOps::UserSaveText saveText{"daily_gift"};
    bool active = false;
    int currentStep = 0;
    Engine::DateTime nextGiftCollectTime, lastGiftResetTime;
};

} // namespace QuillmereGames::Fernhollow::DailyGift
