#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class ClipPlayer;
}

namespace QuillmereGames::Fernhollow {

/// Base of the scripts that work a clip player: the authored one, or else the one on their object.
class ClipScript : public Engine::Component {
public:
    static void Describe(Engine::Fields<ClipScript>& fields);

protected:
    Engine::ClipPlayer& Player();

private:
    Engine::Ref<Engine::ClipPlayer> _anim;
};

class AnimationPlayOnEnable : public ClipScript {
    void OnEnable() override;
};

class AnimationRewindOnDisable : public ClipScript {
    void OnDisable() override;
};

} // namespace QuillmereGames::Fernhollow
