#pragma once

#include "engine/animation/Animator.h"

namespace QuillmereGames::Fernhollow::Animations {

/// Lets code hear when a clip of its object's animator starts or finishes, by adding events to that clip.
class AnimatorListener : public Engine::Component {
public:
    /// Shared, because removing a callback needs something to recognise it by.
    using Callback = std::shared_ptr<std::function<void()>>;

    static void Describe(Engine::Fields<AnimatorListener>& fields);

    Engine::Animator& Animator();

    /// A name that none of the animator's clips has is an `ArgumentError`.
    void AddAnimationStartedCallback(const std::string& clipName, Callback callback);
    void AddAnimationFinishedCallback(const std::string& clipName, Callback callback);
    void AddAnimationStartedCallback(Engine::AnimationClip& clip, Callback callback);
    void AddAnimationFinishedCallback(Engine::AnimationClip& clip, Callback callback);

    /// Each removes one occurrence, if there is any.
    void RemoveAnimationStartedCallback(const Engine::AnimationClip& clip, const Callback& callback);
    void RemoveAnimationFinishedCallback(const Engine::AnimationClip& clip, const Callback& callback);

    /// The actions that the clips' events call.
    void OnAnimationStarted(const std::string& clipName);
    void OnAnimationFinished(const std::string& clipName);

private:
    Engine::AnimationClip& ClipNamed(const std::string& name);
    void Add(Engine::AnimationClip& clip, const std::string& action, float time, Callback callback);
    void Remove(const std::string& clipName, const std::string& action, const Callback& callback);
    void Invoke(const std::string& clipName, const std::string& action);

    Engine::Ref<Engine::Animator> animator;
    /// By the names of the clip and the action.
    std::map<std::pair<std::string, std::string>, std::vector<Callback>> callbacks;
};

} // namespace QuillmereGames::Fernhollow::Animations
