/*
 * Draws the login calendar into two lists of entries and turns taps on them into claims. Start
 * styles the entries and binds their buttons to LoginPrizes by index; Update brings the calendar
 * to the current UTC time, draws both lists from it and sets the badge on the tab. A claim redraws
 * nothing itself, so its result shows at the next Update. Taps and updates both do nothing until
 * the economy is ready.
 */
#include "liveops/rewards/LoginRewardsMenu.h"

#include "engine/base/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "liveops/rewards/LoginPrizes.h"
#include "ui/framework/FadeChildrenWidget.h"
#include "ui/framework/NavigationItem.h"
#include "ui/framework/ScreenHelpers.h"

#include <cmath>

namespace QuillmereGames::Fernhollow::UserInterface {

using LoginRewards::LoginCalendar;
using LoginRewards::LoginPrizes;

namespace {
/// Where on the slider the track begins and ends.
constexpr float TRACK_START = 0.1f, TRACK_END = 0.9f;
} // namespace

COMPONENT(LoginRewardsMenu);

void LoginRewardsMenu::Describe(Engine::Fields<LoginRewardsMenu>& fields) {
    fields.Inherit<AnimatedPopupMenu>();
    FIELDS(_childrenFade, _nav);
    FIELDS(_topRewardSlider, _topRewards, _claimedIconColor, _glowColor, _glowSprite, _defaultSprite);
    FIELDS(_bottomRewards, _claimedBg, _claimableBg, _claimedColor, _unclaimedBgColor, _lockedTextColor,
           _claimableTextColor, _claimedTextColor);
}

void LoginRewardsMenu::OnLoaded() {
    // Draw indexes both lists by the calendar's constants, so a shorter list would be read past
    // its end, and a longer one would bind buttons to indexes outside the calendar.
    if (std::ssize(_topRewards) != LoginCalendar::MILESTONES ||
        std::ssize(_bottomRewards) != LoginCalendar::STREAK_DAYS)
        throw Engine::ArgumentError("The login rewards need five topRewards and seven bottomRewards.");
}

template <class Entry>
void LoginRewardsMenu::BindClaimButtons(const std::vector<Entry>& entries, Claim claim) {
    // Each listener keeps a reference into the vector, so the list must not be resized after
    // Start. The position of an entry is the index it claims.
    for (int index = 0; index < std::ssize(entries); ++index)
        entries[index].Button().OnClick.AddListener(this, [&entry = entries[index], claim, index] {
            if (!EconomyIsReady())
                return;
            const auto paid = claim(index);
            // Prizes pair with the entry's icons by position; an empty result plays nothing.
            for (size_t prize = 0; prize < paid.size(); ++prize)
                paid[prize].PlayEffect(entry.IconPosition(prize));
        });
}

void LoginRewardsMenu::Start() {
    for (auto& entry : _topRewards)
        entry.Setup({_claimedIconColor, _glowColor, _defaultSprite, _glowSprite});
    for (auto& entry : _bottomRewards)
        entry.Setup({_claimedBg, _claimableBg, _claimedColor, _unclaimedBgColor, _lockedTextColor, _claimableTextColor,
                     _claimedTextColor});
    BindClaimButtons(_topRewards, &LoginPrizes::ClaimMilestone);
    BindClaimButtons(_bottomRewards, &LoginPrizes::ClaimStreakDay);
}

void LoginRewardsMenu::Show() {
    AnimatedPopupMenu::Show();
    _childrenFade->SetShow(true);
}

void LoginRewardsMenu::Hide() {
    AnimatedPopupMenu::Hide();
    _childrenFade->SetShow(false);
}

void LoginRewardsMenu::Update(float) {
    if (!EconomyIsReady())
        return;
    LoginCalendar calendar = LoginPrizes::Calendar();
    calendar.UpdateState(Engine::Clock::UtcNow());
    Draw(calendar);

    // The badge stays off while the tab is open or locked, even if a reward waits.
    const bool rewardWaits = calendar.PassiveAvailable() || calendar.AggressiveAvailable();
    _nav->SetNotificationActive(rewardWaits && !_nav->Active() && !_nav->Locked());
}

void LoginRewardsMenu::Draw(const LoginCalendar& calendar) const {
    // Progress 0 lands at 0.1 of the slider, 0.25 at 0.3 and 1 at 0.9.
    _topRewardSlider->SetValue(std::lerp(TRACK_START, TRACK_END, calendar.PassiveProgress()));
    for (int index = 0; index < LoginCalendar::MILESTONES; ++index)
        _topRewards[index].Draw(calendar.MilestoneStatus(index));
    for (int index = 0; index < LoginCalendar::STREAK_DAYS; ++index)
        _bottomRewards[index].Draw(calendar.StreakStatus(index));
}

} // namespace QuillmereGames::Fernhollow::UserInterface
