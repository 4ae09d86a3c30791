/*
 * Connects clip events to callbacks through a map keyed by clip name and action. Adding a callback
 * also makes sure that the clip carries a matching event; when that event fires, it calls one of
 * the two public actions with the clip's name, and Invoke runs the callbacks stored under that
 * pair.
 */
#include "world/scene/AnimatorListener.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Animations {

namespace {

// These must match the names registered as actions in Describe, because the events find their
// method by this text.
constexpr const char* STARTED = "OnAnimationStarted";
constexpr const char* FINISHED = "OnAnimationFinished";

} // namespace

COMPONENT(AnimatorListener);

void AnimatorListener::Describe(Engine::Fields<AnimatorListener>& fields) {
    ACTIONS(OnAnimationStarted, OnAnimationFinished);
}

Engine::Animator& AnimatorListener::Animator() {
    if (!animator)
        animator = Object().Require<Engine::Animator>();
    return *animator;
}

void AnimatorListener::AddAnimationStartedCallback(const std::string& clipName, Callback callback) {
    AddAnimationStartedCallback(ClipNamed(clipName), std::move(callback));
}

void AnimatorListener::AddAnimationFinishedCallback(const std::string& clipName, Callback callback) {
    AddAnimationFinishedCallback(ClipNamed(clipName), std::move(callback));
}

void AnimatorListener::AddAnimationStartedCallback(Engine::AnimationClip& clip, Callback callback) {
    Add(clip, STARTED, 0, std::move(callback));
}

void AnimatorListener::AddAnimationFinishedCallback(Engine::AnimationClip& clip, Callback callback) {
    // The event sits at the clip's very end, using the length it has when the callback is added.
    Add(clip, FINISHED, clip.length, std::move(callback));
}

void AnimatorListener::RemoveAnimationStartedCallback(const Engine::AnimationClip& clip, const Callback& callback) {
    Remove(clip.name, STARTED, callback);
}

void AnimatorListener::RemoveAnimationFinishedCallback(const Engine::AnimationClip& clip, const Callback& callback) {
    Remove(clip.name, FINISHED, callback);
}

void AnimatorListener::OnAnimationStarted(const std::string& clipName) {
    Invoke(clipName, STARTED);
}

void AnimatorListener::OnAnimationFinished(const std::string& clipName) {
    Invoke(clipName, FINISHED);
}

Engine::AnimationClip& AnimatorListener::ClipNamed(const std::string& name) {
    if (Engine::AnimationClip* clip = Animator().FindClip(name))
        return *clip;
    throw Engine::ArgumentError("The Animator of '" + Object().Path() + "' has no clip '" + name + "'.");
}

void AnimatorListener::Add(Engine::AnimationClip& clip, const std::string& action, float time, Callback callback) {
    callbacks[{clip.name, action}].push_back(std::move(callback));

    const auto isOurs = [&](const auto& event) { return event.call == action && event.text == clip.name; };
    // One event serves all callbacks of a clip and action; a second would run each of them twice.
    if (std::ranges::none_of(clip.events, isOurs)) {
        // Keeps the events sorted by time, behind those at the same time. Among events at 0, 0.5
        // and 1, a new one at 0 goes second.
        const auto later = std::ranges::upper_bound(clip.events, time, {}, &Engine::AnimationEvent::time);
        clip.events.insert(later, {time, action, clip.name});
    }
}

// The event stays in the clip. Without callbacks it finds no entry in Invoke and does nothing, and
// a later Add uses it again.
void AnimatorListener::Remove(const std::string& clipName, const std::string& action, const Callback& callback) {
    const auto entry = callbacks.find({clipName, action});
    if (entry == callbacks.end())
        return;
    std::vector<Callback>& list = entry->second;
    // Compares the shared pointers, so the caller has to pass the one it added and not an equal
    // function.
    if (const auto found = std::ranges::find(list, callback); found != list.end())
        list.erase(found);
    if (list.empty())
        callbacks.erase(entry);
}

// Runs callbacks in the order they were added and skips null or empty ones. One that is removed
// during the round is still called in it.
void AnimatorListener::Invoke(const std::string& clipName, const std::string& action) {
    const auto entry = callbacks.find({clipName, action});
    if (entry == callbacks.end())
        return;
    // A copy, so that a callback may remove itself.
    for (const Callback& callback : std::vector(entry->second))
        if (callback && *callback)
            (*callback)();
}

} // namespace QuillmereGames::Fernhollow::Animations
