/*
 * Places a speech bubble above or below a target and turns its pointer towards it. Positions are
 * scaled while sizes and gaps are in canvas units, so each length is multiplied by the canvas
 * scale before it is added to a position.
 */
#include "world/tutorial/Tooltip.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::CameraControls {

namespace {
/// How far from the bubble's middle the pointer may stand, in canvas units.
constexpr float POINTER_REACH = 91;
} // namespace

COMPONENT(Tooltip);

void Tooltip::Describe(Engine::Fields<Tooltip>& fields) {
    FIELDS(_container, _pointerRect, _area, _messageText, _canvas, _space, _pointerUpperPos, _pointerBottomPos);
}

void Tooltip::UpdatePointer(const Engine::RectTransform& target, const std::string& message) {
    _messageText->SetText(message);
    const float scale = _canvas->ScaleFactor();
    const Engine::Vec3 at = target.Transform().Position();

    const float middle = _area->Transform().Position().x;
    // How far the bubble's middle may move sideways: an area 1000 wide, a bubble of 400, a space
    // of 20 and a scale of 2 give 560. Only the side on which the target lies needs the limit.
    const float room = scale * ((_area->Size().x - _container->Size().x) / 2 - _space);
    const float x = target.AnchoredPosition().x > 0 ? std::min(at.x, middle + room) : std::max(at.x, middle - room);

    // A target in the upper half gets the bubble beneath it, where there is more room.
    const bool below = target.AnchoredPosition().y > 0;
    const float distance = scale * (_space + (_container->Size().y + target.Size().y) / 2);
    const float y = below ? at.y - distance : at.y + distance;

    _container->Transform().SetPosition({x, y, 0});
    _pointerRect->Transform().SetLocalEuler({0, 0, below ? 180 : 0});
    // When the bubble is held back at the edge, the pointer goes on towards the target, as far as
    // its reach allows.
    _pointerRect->Transform().SetPosition({std::clamp(at.x, x - POINTER_REACH * scale, x + POINTER_REACH * scale),
                                           y + scale * (below ? _pointerUpperPos : _pointerBottomPos), 0});
}

} // namespace QuillmereGames::Fernhollow::CameraControls
