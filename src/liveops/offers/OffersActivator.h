#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow {

/// Starts the offers one frame after the scene has started.
class OffersActivator : public Engine::Component {
private:
    void Start() override;
    Engine::Task<> Activate();
};

} // namespace QuillmereGames::Fernhollow
