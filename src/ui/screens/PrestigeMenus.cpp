/*
 * Leads the player through a prestige: the first popup compares the present multiplier with the
 * next one, the second counts down before its button works and then applies the prestige, and a
 * HUD label shows the multiplier. Level and multipliers are not kept here but read from the
 * runtime data and the prestige model when the texts are filled. The main menus controller takes
 * the player from the first popup to the second.
 */
#include "ui/screens/PrestigeMenus.h"

#include "analytics/AnalyticsManager.h"
#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/economy/Prestige.h"
#include "model/state/RuntimeData.h"
#include "services/ads/AdsManager.h"
#include "ui/framework/MainMenusController.h"
#include "ui/framework/ScreenHelpers.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::UserInterface {

using Engine::Clock;
using Runtime::RuntimeData;
namespace Prestige = Gameplay::Prestige;

COMPONENT(PrestigeMenu);
COMPONENT(PrestigeConformationMenu);
COMPONENT(PrestigeDisplay);

void PrestigeMenu::Describe(Engine::Fields<PrestigeMenu>& fields) {
    fields.Inherit<AnimatedPopupMenu>();
    FIELDS(_levelContainer, _levelText, _currentPrestigeText, _nextPrestigeText, _totalItemsFinishedText,
           _prestigeButton);
}

void PrestigeMenu::Start() {
    _prestigeButton->OnClick.AddListener(this, &PrestigeMenu::PrestigeButtonClicked);
}

void PrestigeMenu::Show() {
    AnimatedPopupMenu::Show();
    UpdateInfo();
}

void PrestigeMenu::UpdateInfo() const {
    const int finished = Prestige::GetFinishedItemsCount(), taken = RuntimeData::Instance().Levels().PrestigeTime;
    _levelContainer->SetActive(taken > 0);
    _levelText->SetText(fmt::format("<size=50%>lvl</size>\n{}", taken));
    _currentPrestigeText->SetText(Prestige::CurrentMultiplier().ToFixed(2) + "x");
    _nextPrestigeText->SetText(Prestige::NextMultiplier().ToFixed(2) + "x");
    _totalItemsFinishedText->SetText(finished == 0   ? "No items completed"
                                     : finished == 1 ? "1 item completed"
                                                     : fmt::format("{} items completed", finished));
    _prestigeButton->SetInteractable(finished > 0);
}

// The outcome of the ad is not looked at: the confirmation follows as soon as the wait is over.
Engine::Task<> PrestigeMenu::PrestigeButtonClicked() {
    co_await Advertisement::AdsManager::Instance().ShowInterstitialAd();
    MainMenusController::Instance()->ShowPrestigeConformation();
}

void PrestigeConformationMenu::Describe(Engine::Fields<PrestigeConformationMenu>& fields) {
    fields.Inherit<AnimatedPopupMenu>();
    FIELDS(_gainText, _secondsText, _prestigeButton, _secondsBeforeEnable);
}

void PrestigeConformationMenu::Start() {
    _prestigeButton->OnClick.AddListener(this, &PrestigeConformationMenu::PrestigeButtonClicked);
}

void PrestigeConformationMenu::Show() {
    AnimatedPopupMenu::Show();
    // The deadline is set anew at each opening and before ShowCountdown runs, so the button does
    // not start out enabled from the last time.
    enableAt = Clock::UtcNow() + Engine::TimeSpan::FromSeconds(_secondsBeforeEnable);
    _gainText->SetText("<font-weight=500>" + Prestige::NextMultiplier().ToFixed(2) + "x faster income</font-weight>");
    ShowCountdown();
}

void PrestigeConformationMenu::ShowCountdown() const {
    const Engine::TimeSpan left = enableAt - Clock::UtcNow();
    const bool waiting = left > Engine::TimeSpan::ZERO;
    // One is added so that the count ends at 1 and not at 0: with 2.4 seconds left, 2 whole
    // seconds become 3. At the full 3 seconds the sum would be 4, which the cap brings back to 3.
    const auto seconds = std::min<std::int64_t>(left.WholeSeconds() + 1, _secondsBeforeEnable);
    _secondsText->SetText(waiting ? fmt::format("Available in {}s", seconds) : "");
    _prestigeButton->SetInteractable(!waiting);
}

Engine::Task<> PrestigeConformationMenu::PrestigeButtonClicked() {
    auto& menus = *MainMenusController::Instance();
    auto& data = RuntimeData::Instance();
    // Read before Apply, so that it tells where the player stood at the tap, whatever the prestige
    // does to the levels.
    const bool onFirstIsland = data.Levels().OpenedBuildSet == 0;
    // The loading test comes first, so that no prestige is applied while a level loads.
    if (menus.IsLoading() || !Prestige::Apply())
        co_return;

    // Both values are copied before the wait below, so analytics gets them as they were right
    // after this prestige.
    const int taken = data.Levels().PrestigeTime;
    const Engine::Decimal multiplier = Prestige::CurrentMultiplier();
    if (!onFirstIsland)
        co_await menus.SwitchLevel(0);
    menus.ShowBuildMenu();
    Analytics::AnalyticsManager::Instance().OnPrestige(taken, multiplier);
}

void PrestigeDisplay::Describe(Engine::Fields<PrestigeDisplay>& fields) {
    FIELDS(_prestigeText, _offerButton);
}

void PrestigeDisplay::Update(float) {
    // Until the economy is ready the model is not asked: the label keeps its text and the button
    // stays disabled.
    const bool ready = EconomyIsReady();
    if (ready)
        _prestigeText->SetText("x" + Prestige::CurrentMultiplier().ToString());
    _offerButton->SetInteractable(ready && Prestige::IsOffered());
}

} // namespace QuillmereGames::Fernhollow::UserInterface
