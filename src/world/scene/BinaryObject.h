#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow {

/// Shows one of two objects.
class BinaryObject : public Engine::Component {
public:
    static void Describe(Engine::Fields<BinaryObject>& fields);

    void SetState(bool state);

private:
    void Awake() override { SetState(_defaultState); }

    bool _defaultState = false;
    Engine::Ref<Engine::SceneObject> _trueState, _falseState;
};

/// A row of nobs, of which the first few are lit.
class UIStageProgressNobs : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIStageProgressNobs>& fields);

    void ResetNobs();
    /// A stage above the number of nobs lights them all.
    void SetItemStage(int stage);

private:
    std::vector<Engine::Ref<BinaryObject>> _nobs;
};

} // namespace QuillmereGames::Fernhollow
