#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

class Toggle;

/// Lets at most one of the toggles under its object be on. The others report that they are off before the chosen one
/// reports that it is on. Without `allowSwitchOff`, a tap on the toggle that is on leaves it on, so that once one is
/// chosen, one stays chosen.
class ToggleGroup : public Component {
public:
    static void Describe(Fields<ToggleGroup>& fields);

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SwitchOffAllBut(const Toggle& chosen) const;

private:
    bool _allowSwitchOff = true;
};

} // namespace QuillmereGames::Fernhollow::Engine
