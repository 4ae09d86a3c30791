#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

class Sprite;

/// Shows the children of its object, and lets them take taps, only within its rectangle. With a `shape` they show only
/// within that, and an image can ask for the outside instead.
class Mask : public Component {
public:
    static void Describe(Fields<Mask>& fields);

    const std::shared_ptr<Sprite>& Shape() const { return _shape; }

private:
    std::shared_ptr<Sprite> _shape;
};

} // namespace QuillmereGames::Fernhollow::Engine
