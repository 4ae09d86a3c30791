/*
 * Describes an item's authored fields and supplies its icon, which is made from the model on first
 * request if none was authored, then kept.
 */
#include "world/building/BuildAnimation.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Building {

void BuildAnimation::Describe(Engine::Fields<BuildAnimation>& fields) {
    FIELDS(_id, _title, _icon);
}

const std::shared_ptr<Engine::Sprite>& BuildAnimation::Icon() {
    if (!_icon)
        _icon = std::make_shared<Engine::Sprite>(PictureOfModel());
    return _icon;
}

} // namespace QuillmereGames::Fernhollow::Building
