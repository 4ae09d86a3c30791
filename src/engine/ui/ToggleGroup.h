#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

class Toggle;

/// Lets at most one of the toggles under its object be on. The others report that they are off before the chosen one
/// reports that it is on.
class ToggleGroup : public Component {
public:
    void SwitchOffAllBut(const Toggle& chosen) const;
};

} // namespace QuillmereGames::Fernhollow::Engine
