/*
 * Each frame loads the user's gifts if `saveText` asks for it, then starts a new period if the
 * last one has run out. The state is a step count and two times, and both a new period and a
 * collected gift are written through `saveText` at once. The collect methods check first, then
 * pay, then record, so the game already holds the crystals when it is stored together with the
 * text.
 */
#include "liveops/dailygift/DailyGiftManager.h"

#include "analytics/RemoteConfig.h"
#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "foundations/JsonForms.h"
#include "liveops/notifications/NotificationManager.h"
#include "model/economy/CrystalsController.h"
#include "model/state/RuntimeData.h"

namespace QuillmereGames::Fernhollow::DailyGift {

using Engine::Clock;
using Engine::DateTime;

COMPONENT(DailyGiftManager);

namespace {

/// Times are tick counts.
struct DailyGiftSave {
    int Step = 0;
    std::int64_t NextGiftCollectTime = 0;
    std::int64_t LastGiftResetTime = 0;

    // One list of keys serves writing and reading. A renamed key would no longer match the texts
    // already stored on devices.
    static void JsonMembers(auto& self, auto&& member) {
        member("step", self.Step);
        member("next_gift_collect_time", self.NextGiftCollectTime);
        member("last_gift_reset_time", self.LastGiftResetTime);
    }
};

} // namespace

void DailyGiftManager::Describe(Engine::Fields<DailyGiftManager>& fields) {
    FIELDS(dailyGiftActiveRoot, dailyGiftInactiveRoot);
}

DailyGiftManager* DailyGiftManager::Instance() {
    return Engine::Scene::FindCached<DailyGiftManager>();
}

void DailyGiftManager::Update(float) {
    if (saveText.NeedsLoading())
        LoadForUser();
    // The clock is watched, as a countdown of frames would stand still in the background.
    ResetGiftIfDue();
}

// The fields are cleared first, so a user without a readable text starts from `MIN`, whose period
// is long over, and `Init` opens a new one if the feature is on. `Loaded` comes last, so its
// listeners see the switch and the step of the new user.
void DailyGiftManager::LoadForUser() {
    currentStep = 0;
    nextGiftCollectTime = lastGiftResetTime = DateTime::MIN;
    saveText.Load([this](const std::string& text) { LoadSave(text); });
    Init();
    Loaded.Invoke();
}

void DailyGiftManager::Init() {
    active = Database::RemoteConfig::Instance().Fetch<bool>(DAILY_GIFT_ACTIVE_PROPERTY);
    dailyGiftActiveRoot->SetActive(active);
    dailyGiftInactiveRoot->SetActive(!active);
    ResetGiftIfDue();
}

void DailyGiftManager::ResetGiftIfDue() {
    if (!active || Clock::UtcNow() < NextGiftResetTime())
        return;
    nextGiftCollectTime = lastGiftResetTime = Runtime::RuntimeData::Instance().LatestTime();
    currentStep = 0;
    saveText.Store(GetSavePref());
    if (auto* notifications = Notifications::NotificationManager::Instance())
        notifications->ScheduleDailyRewardAvailable(NextGiftResetTime());
    GiftAvailable.Invoke();
}

bool DailyGiftManager::IsAdGiftAvailable() const {
    return IsNextGiftAd() && HaveNextGift() && Clock::UtcNow() >= nextGiftCollectTime;
}

bool DailyGiftManager::CollectFreeGift(int crystals) {
    if (!active || !IsFirstGiftAvailable() || !saveText.CanStoreWithGame())
        return false;
    Pay(crystals, "daily_gift_free");
    return true;
}

bool DailyGiftManager::CollectAdGift(int crystals) {
    if (!active || !IsAdGiftAvailable() || !saveText.CanStoreWithGame())
        return false;
    Pay(crystals, "daily_gift_ad");
    return true;
}

void DailyGiftManager::Pay(int crystals, const std::string& description) {
    Currencies::CrystalsController::Instance().AddCrystals(crystals, description);
    OnGiftCollected();
}

void DailyGiftManager::OnGiftCollected() {
    ++currentStep;
    nextGiftCollectTime = std::max(Runtime::RuntimeData::Instance().LatestTime(), lastGiftResetTime);
    // The free gift brings the step to 1, and the first ad gift opens at once. The next gift
    // brings it to 2, and the one after opens three hours later. The fourth sets a time as well,
    // but by then `HaveNextGift` is false.
    if (currentStep != FIRST_AD_STEP)
        nextGiftCollectTime += GIFT_WAIT_TIME;
    saveText.StoreWithGame(GetSavePref());
    GiftCollected.Invoke();
}

std::string DailyGiftManager::GetSavePref() const {
    const DailyGiftSave save{currentStep, nextGiftCollectTime.Ticks(), lastGiftResetTime.Ticks()};
    return JsonText::WriteIndented(ToJson(save));
}

void DailyGiftManager::LoadSave(const std::string& save) {
    const auto saved = FromJson<DailyGiftSave>(JsonText::Parse(save));
    const auto collectTime = DateTime::FromTicks(saved.NextGiftCollectTime, Engine::DateTimeKind::Utc);
    const auto resetTime = DateTime::FromTicks(saved.LastGiftResetTime, Engine::DateTimeKind::Utc);
    // A stored step of 7 becomes 4, which keeps the gifts closed until the next period, and -2
    // becomes 0, which opens the free one.
    currentStep = std::clamp(saved.Step, 0, MAX_STEPS);
    nextGiftCollectTime = collectTime;
    lastGiftResetTime = resetTime;
}

} // namespace QuillmereGames::Fernhollow::DailyGift
