#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow {

/// Destroys its object some time after its creation, even if it has been deactivated meanwhile.
class DestroyAfterSeconds : public Engine::Component {
public:
    static void Describe(Engine::Fields<DestroyAfterSeconds>& fields);

private:
    void Awake() override;

    float _seconds = 0;
};

/// The same, after the length of its object's clip.
class DestroyAfterAnimation : public Engine::Component {
    void Awake() override;
};

/// Deactivates its object some time after each activation.
class DisableAfterSeconds : public Engine::Component {
public:
    static void Describe(Engine::Fields<DisableAfterSeconds>& fields);

    void ResetTimer();
    void CancelTimer() { StopAllRoutines(); }

private:
    void OnEnable() override { ResetTimer(); }
    Engine::Routine WaitAndDeactivate();

    float _seconds = 0;
};

/// Keeps its object from coming back when a deactivated parent does.
class SetInactiveOnDisable : public Engine::Component {
    void OnDisable() override { Object().SetActive(false); }
};

} // namespace QuillmereGames::Fernhollow
