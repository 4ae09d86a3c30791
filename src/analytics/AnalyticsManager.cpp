/*
 * Starts the back-ends and hands them the reported events. An operation builds a GameEvent and
 * calls Report, which leaves Deliver to run on its own; Deliver moves to the main thread and then
 * loops over the list.
 */
#include "analytics/AnalyticsManager.h"

#include "analytics/AnalyticsImplementation.h"
#include "engine/async/CompletionSource.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Analytics {

using Engine::Task;

namespace {

// Hands a failure to the outcome at once, so Init need not wait for slower back-ends to learn of
// it.
Task<> PassOnFailure(Task<> task, Engine::CompletionSource<> outcome) {
    try {
        co_await task;
    } catch (...) {
        outcome.SetException(std::current_exception());
    }
}

Task<> SucceedAfterAll(std::vector<Task<>> tasks, Engine::CompletionSource<> outcome) {
    co_await Engine::WhenAll(std::move(tasks));
    outcome.SetResult();
}

} // namespace

COMPONENT(AnalyticsManager);

void AnalyticsManager::Describe(Engine::Fields<AnalyticsManager>& fields) {
    FIELDS(_analyticsImplementations);
}

Task<> AnalyticsManager::Init() {
    if (initialized)
        co_return;
    const Engine::CompletionSource<> outcome;
    std::vector<Task<>> starts;
    starts.reserve(_analyticsImplementations.size());
    for (const auto& backEnd : _analyticsImplementations)
        starts.push_back(PassOnFailure(backEnd->Init(), outcome));
    SucceedAfterAll(std::move(starts), outcome).Forget();
    co_await outcome.GetTask();
    // Reached only when no back-end has failed, so after a failure the next Init starts them all
    // again.
    initialized = true;
}

void AnalyticsManager::Report(GameEvent event) {
    Deliver(std::move(event)).Forget();
}

// Takes the event by value, so that the coroutine still owns it after the switch of threads.
Task<> AnalyticsManager::Deliver(GameEvent event) {
    co_await Engine::SwitchToMainThread();
    for (const auto& backEnd : _analyticsImplementations)
        backEnd->Report(event);
}

} // namespace QuillmereGames::Fernhollow::Analytics
