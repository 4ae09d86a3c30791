#pragma once

#include "engine/scene/Scene.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
}

// The places for a tracking-consent flow. The game has none, so they have no behaviour.
namespace QuillmereGames::Fernhollow::Advertisement {

class ConsentFlowCallbacks : public Engine::Component {
public:
    static ConsentFlowCallbacks* Instance() { return Engine::Scene::FindCached<ConsentFlowCallbacks>(); }
};

class ConsentFlowTest : public Engine::Component {
public:
    static void Describe(Engine::Fields<ConsentFlowTest>& fields);

    bool resetTest = false;
};

class UIConsentFlow : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIConsentFlow>& fields);

    void Show() {}

    Engine::Ref<Engine::SceneObject> window;
    Engine::Ref<Engine::Button> openATTPromptButton;
};

} // namespace QuillmereGames::Fernhollow::Advertisement
