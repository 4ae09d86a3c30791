/*
 * Draws milestones and streak days in the three reward states, and hands out their claim buttons
 * and icon positions. Draw remembers nothing and sets its widgets from the given status alone, so
 * it has to be called again whenever the status changes. Setup comes first, as the sprites and
 * colours are taken from the style.
 */
#include "liveops/rewards/LoginRewardEntries.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using LoginRewards::RewardStatus;

namespace {
constexpr Engine::Color UNTINTED;
}

void TopLoginReward::Describe(Engine::Fields<TopLoginReward>& fields) {
    FIELDS(_iconImg, _stateImg, _claimBtn, _dayTxt);
}

void TopLoginReward::Draw(RewardStatus status) const {
    // Claimable and claimed share the glow; the icon's tint and the button tell them apart.
    const bool reached = status != RewardStatus::Unclaimed;
    _iconImg->SetColor(status == RewardStatus::Claimed ? style.claimedIconColor : UNTINTED);
    _stateImg->SetSprite(reached ? style.glowSprite : style.defaultSprite);
    _stateImg->SetColor(reached ? style.glowColor : UNTINTED);
    _claimBtn->Object().SetActive(status == RewardStatus::Claimable);
    _dayTxt->SetActive(status != RewardStatus::Claimable);
}

Engine::Button& TopLoginReward::Button() const {
    return *_claimBtn;
}

// A milestone has a single icon, so the prize number is ignored.
Engine::Vec3 TopLoginReward::IconPosition(size_t) const {
    return _iconImg->Transform().Position();
}

void BottomLoginReward::Describe(Engine::Fields<BottomLoginReward>& fields) {
    FIELDS(_text, _claimBtn, _bgImage, _claimedIcons, _icons, _texts);
}

void BottomLoginReward::Draw(RewardStatus status) const {
    const bool locked = status == RewardStatus::Unclaimed;
    const bool claimable = status == RewardStatus::Claimable;
    const bool claimed = status == RewardStatus::Claimed;

    _text->SetColor(locked ? style.lockedTextColor : claimable ? style.claimableTextColor : style.claimedTextColor);
    _claimBtn->Object().SetActive(claimable);
    // A locked day borrows the claimed background and differs by its tint.
    _bgImage->SetSprite(claimable ? style.claimableBg : style.claimedBg);
    _bgImage->SetColor(locked ? style.unclaimedBgColor : UNTINTED);
    for (const auto& mark : _claimedIcons)
        mark->Object().SetActive(claimed);
    for (const auto& icon : _icons)
        icon->SetColor(claimed ? style.claimedColor : UNTINTED);
    for (const auto& text : _texts)
        text->SetActive(locked);
}

Engine::Button& BottomLoginReward::Button() const {
    return *_claimBtn;
}

Engine::Vec3 BottomLoginReward::IconPosition(size_t prize) const {
    // Throws when the day has fewer icons than prizes.
    return _icons.at(prize)->Transform().Position();
}

} // namespace QuillmereGames::Fernhollow::UserInterface
