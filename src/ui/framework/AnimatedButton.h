#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::CameraControls {

/// Makes the button on its object pulse when it is clicked.
class AnimatedButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<AnimatedButton>& fields);

    virtual void OnButtonClick() { AnimateButton(); }
    void AnimateButton();

private:
    void Start() override;

    float _animFactor = 1.05f; ///< An absolute scale, whatever the one at rest.
    float _animSpeed = 0.2f;   ///< Seconds.

    Engine::Tween pressAnimation;
    Engine::Vec3 defaultScale{1};
};

} // namespace QuillmereGames::Fernhollow::CameraControls
