#pragma once

#include "engine/animation/Playhead.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

#include <set>

namespace QuillmereGames::Fernhollow::Engine {

/// A component that is told when an animator enters or leaves the states that list it.
class StateBehaviour : public Component {
public:
    virtual void OnStateEnter() = 0;
    virtual void OnStateExit() = 0;
};

/// A state machine in which each state plays a clip. It begins in its first state, and moves on when a trigger that
/// the state knows is set or when the state's clip ends. docs/animation.md shows how to write one.
class Animator : public Component {
public:
    struct State {
        static void Describe(Fields<State>& fields);

        std::string name;
        AnimationClip clip; ///< Without a name of its own it takes the state's.
        std::map<std::string, Node> triggers;
        Node next;
        std::vector<Ref<StateBehaviour>> behaviours;
    };

    static void Describe(Fields<Animator>& fields);

    /// A trigger stays set until a state uses it. One that no state knows is an `ArgumentError`.
    void SetTrigger(const std::string& trigger);

    /// Back to the first pose of the first state at once, with no trigger set. The state it was in is not told.
    void Rebind();

    const std::string& StateName() const { return _states[current].name; }

    /// The first clip of that name, or null.
    AnimationClip* FindClip(std::string_view name);
    std::vector<Ref<StateBehaviour>> Behaviours() const;

private:
    void OnLoaded() override;
    void Update(float seconds) override;

    std::size_t IndexOf(const Node& stateName) const;
    Node TakeTransition();
    void Notify(std::size_t state, void (StateBehaviour::*hook)());

    std::vector<State> _states;
    float _blend = 0.25f; ///< Seconds over which one state's pose gives way to the next.

    Rig rig;
    Playhead playhead;
    std::set<std::string> setTriggers;
    std::size_t current = 0;
    float blendLeft = 0;
    bool entered = false;
};

} // namespace QuillmereGames::Fernhollow::Engine
