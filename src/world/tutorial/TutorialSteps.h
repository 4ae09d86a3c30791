#pragma once

#include "engine/scene/Component.h"

#include <variant>

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class RectTransform;
class Sprite;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::CameraControls {

struct MessageTutorialStep {
    static void Describe(Engine::Fields<MessageTutorialStep>& fields);

    std::shared_ptr<Engine::Sprite> Image;
    /// What the message speaks of, which its card leaves in view: the rectangles that together make it up.
    std::vector<Engine::Ref<Engine::RectTransform>> Subject;
};

struct ClickTutorialStep {
    static void Describe(Engine::Fields<ClickTutorialStep>& fields);

    Engine::Ref<Engine::Button> Button;
    Engine::Vec4 AreaOverwrite{0}; ///< Margins around the button: top, left, bottom, right.
};

struct CoinsTutorialStep {};
struct StartTutorialStep {};

/// One authored step. Some names make the tutorial do something before it shows the step.
struct TutorialStep {
    static void Describe(Engine::Fields<TutorialStep>& fields);

    std::string Name;
    int TutorialId = 0; ///< The level that shows it.
    std::string Message;
    std::variant<MessageTutorialStep, ClickTutorialStep, CoinsTutorialStep, StartTutorialStep> Kind;
};

class TutorialStepsCollection : public Engine::Component {
public:
    static void Describe(Engine::Fields<TutorialStepsCollection>& fields);

    std::vector<TutorialStep> Steps;
};

} // namespace QuillmereGames::Fernhollow::CameraControls
