#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace QuillmereGames::Fernhollow::Engine {
class Image;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::Vehicles {
class ProgressController;
}

namespace QuillmereGames::Fernhollow::Scene {

/// Shows the name and the progress of the scene's vehicle. While there is none, or it has no model, the display stays
/// as it was authored.
class GroundGraphics : public Engine::Component {
public:
    static void Describe(Engine::Fields<GroundGraphics>& fields);

private:
    void Awake() override;
    void Update(float) override;

    std::vector<Engine::Ref<Engine::Label>> _nameTexts, _progressTexts;
    Engine::Ref<Engine::Image> _progressCircle;

    Engine::Ref<Vehicles::ProgressController> progressController;
};

} // namespace QuillmereGames::Fernhollow::Scene
