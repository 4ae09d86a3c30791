/*
 * Puts the icon and text that RouletteMenu supplies onto one segment of the wheel. The target is
 * set in the scene data too, and its position decides where the wheel stops and where the icons
 * fly from.
 */
#include "liveops/rewards/RouletteRewardDisplay.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace QuillmereGames::Fernhollow::UserInterface {

COMPONENT(RouletteRewardDisplay);

void RouletteRewardDisplay::Describe(Engine::Fields<RouletteRewardDisplay>& fields) {
    FIELDS(_target, _rewardIcon, _rewardAmountText);
}

void RouletteRewardDisplay::SetRewardSprite(std::shared_ptr<Engine::Sprite> sprite) {
    _rewardIcon->SetSprite(std::move(sprite));
}

void RouletteRewardDisplay::SetRewardText(const std::string& text) {
    _rewardAmountText->SetText(text);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
