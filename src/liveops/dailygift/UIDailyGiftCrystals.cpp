/*
 * Draws the manager's state and passes clicks and watched ads on to it, while the manager decides
 * whether a gift is paid. `UpdateButtonState` chooses the visible root afresh when the panel is
 * enabled, a period starts, a claim is tried or the countdown ends. It also sets `timerEnd` and
 * `timerLength`, which have a meaning only while the timer root shows.
 */
#include "liveops/dailygift/UIDailyGiftCrystals.h"

#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundations/MathUtils.h"
#include "liveops/dailygift/DailyGiftManager.h"
#include "ui/framework/UIAnimations.h"
#include "ui/legacy/UIWatchAdButton.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::DailyGift {

using Engine::Clock;

COMPONENT(UIDailyGiftCrystals);

namespace {

DailyGiftManager& Gifts() {
    return *Engine::Ref(DailyGiftManager::Instance());
}

} // namespace

void UIDailyGiftCrystals::Describe(Engine::Fields<UIDailyGiftCrystals>& fields) {
    FIELDS(giftAmount, freeRoot, timerRoot, watchAdRoot, stepText, freeButton, timerLeftText, timerLeftProgress,
           watchAdButton, collectedMarks);
}

void UIDailyGiftCrystals::Start() {
    watchAdButton->OnAdWatched.AddListener(this, &UIDailyGiftCrystals::OnAdWatched);
    freeButton->OnClick.AddListener(this, &UIDailyGiftCrystals::OnFreeClicked);
    // A period can start while the ad button shows, when `Update` does nothing, so this event is
    // what brings the free button back.
    Gifts().GiftAvailable.AddListener(this, &UIDailyGiftCrystals::UpdateButtonState);
}

void UIDailyGiftCrystals::Update(float) {
    if (!timerRoot->ActiveSelf())
        return;
    if (timerEnd > Clock::UtcNow())
        ShowRemainingTime();
    else
        UpdateButtonState();
}

void UIDailyGiftCrystals::UpdateButtonState() {
    const DailyGiftManager& gifts = Gifts();
    for (int step = 0; step < std::ssize(collectedMarks); ++step)
        collectedMarks[step]->SetActive(step < gifts.CurrentStep());

    const bool free = gifts.IsFirstGiftAvailable();
    const bool forAd = gifts.IsAdGiftAvailable();
    freeRoot->SetActive(free);
    watchAdRoot->SetActive(forAd);
    timerRoot->SetActive(!free && !forAd);
    if (forAd) {
        // Four gifts less the free one make 3. The step is 1 once the free gift is taken, so the
        // first ad gift reads "Claim 1/3".
        constexpr int AD_GIFTS = DailyGiftManager::MAX_STEPS - DailyGiftManager::FIRST_AD_STEP;
        stepText->SetText(fmt::format("Claim {0}/{1}", gifts.CurrentStep(), AD_GIFTS));
    } else if (!free) {
        // With gifts left, the wait is for the next ad gift, out of three hours; after the fourth
        // it is for the next period, out of 24. Both lines must choose alike, or the slider would
        // show a wrong share.
        timerEnd = gifts.HaveNextGift() ? gifts.NextGiftCollectTime() : gifts.NextGiftResetTime();
        timerLength = gifts.HaveNextGift() ? DailyGiftManager::GIFT_WAIT_TIME : DailyGiftManager::GIFT_RESET_TIME;
        ShowRemainingTime();
    }
}

void UIDailyGiftCrystals::ShowRemainingTime() const {
    const Engine::TimeSpan remaining = timerEnd - Clock::UtcNow();
    // The slider runs down: 45 minutes left of three hours give 0.25.
    timerLeftProgress->SetValue(static_cast<float>(remaining.TotalSeconds() / timerLength.TotalSeconds()));
    timerLeftText->SetText(Utils::MathUtils::FormatTime(remaining, false, 2));
}

void UIDailyGiftCrystals::OnFreeClicked() {
    if (Gifts().CollectFreeGift(giftAmount))
        Celebrate();
    // Done after a refusal too, so that the panel matches the manager again.
    UpdateButtonState();
}

void UIDailyGiftCrystals::OnAdWatched() {
    if (Gifts().CollectAdGift(giftAmount))
        Celebrate();
    UpdateButtonState();
}

void UIDailyGiftCrystals::Celebrate() const {
    UserInterface::UIAnimations::Instance().PlayCrystalsEffect(Transform().Position(), 8);
}

} // namespace QuillmereGames::Fernhollow::DailyGift
