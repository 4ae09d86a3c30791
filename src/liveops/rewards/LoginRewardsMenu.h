/*
 * Holds the widgets, colours and sprites of the login popup, which Describe lists for the engine,
 * and the overrides that run it. OnLoaded checks the lengths of the two entry lists, and Draw
 * relies on that check when it indexes them.
 */
#pragma once

#include "liveops/rewards/LoginRewardEntries.h"
#include "liveops/rewards/Prize.h"
#include "ui/framework/AnimatedPopupMenu.h"

namespace QuillmereGames::Fernhollow::Engine {
class Slider;
}

namespace QuillmereGames::Fernhollow::UserInterface {

class FadeChildrenWidget;
class NavigationItem;

/// The popup with the milestone track and the seven-day streak. Open or closed, it advances the days and keeps the
/// badge on its tab.
class LoginRewardsMenu : public AnimatedPopupMenu {
public:
    static void Describe(Engine::Fields<LoginRewardsMenu>& fields);

    void Show() override;
    void Hide() override;

private:
    using Claim = std::vector<LoginRewards::Prize> (*)(int index);

    void OnLoaded() override;
    void Start() override;
    void Update(float) override;

    // Serves both lists, whose entry types differ; a claim is a plain function that takes the
    // index and gives the prizes it paid.
    template <class Entry>
    void BindClaimButtons(const std::vector<Entry>& entries, Claim claim);
    void Draw(const LoginRewards::LoginCalendar& calendar) const;

    Engine::Ref<FadeChildrenWidget> _childrenFade;
    Engine::Ref<NavigationItem> _nav;

    Engine::Ref<Engine::Slider> _topRewardSlider;
    // In milestone order, since the position is the milestone index.
    std::vector<TopLoginReward> _topRewards;
    Engine::Color _claimedIconColor, _glowColor;
    std::shared_ptr<Engine::Sprite> _glowSprite, _defaultSprite;

    // In streak order, one for each day.
    std::vector<BottomLoginReward> _bottomRewards;
    std::shared_ptr<Engine::Sprite> _claimedBg, _claimableBg;
    Engine::Color _claimedColor, _unclaimedBgColor;
    Engine::Color _lockedTextColor, _claimableTextColor, _claimedTextColor;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
