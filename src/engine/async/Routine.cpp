/*
 * Runs a chain of nested coroutines under one shared task state: starting creates the state,
 * awaiting hands it down, and ending resumes the parent or settles the state.
 */
#include "engine/async/Routine.h"

namespace QuillmereGames::Fernhollow::Engine {

Routine::~Routine() {
    if (coroutine)
        coroutine.destroy();
}

RoutineHandle Routine::Start(const std::function<void(const RoutineHandle&)>& started) && {
    const auto state = std::make_shared<detail::TaskState>();
    // Emptied because the state destroys the frame from here on, and the destructor must not do so
    // again.
    const Handle outermost = std::exchange(coroutine, {});
    outermost.promise().state = state;
    state->Attach(outermost, outermost.promise().owner);
    state->Forget();

    RoutineHandle handle(state);
    started(handle);
    outermost.resume();
    return handle;
}

void Routine::await_suspend(Handle parent) {
    promise_type& nested = coroutine.promise();
    nested.parent = parent;
    nested.state = parent.promise().state;
    nested.state->SetInnermost(coroutine);
    // A nested routine may belong to another component, which must not be destroyed under it.
    if (nested.owner)
        nested.state->CancelWith(*nested.owner);
    coroutine.resume();
}

void Routine::await_resume() const {
    // A nested failure stays in its own promise and surfaces in the parent here; only the
    // outermost one reaches the state.
    if (const auto& failure = coroutine.promise().failure)
        std::rethrow_exception(failure);
}

void Routine::Ending::await_suspend(Handle ended) const noexcept {
    // Copied out of the promise, because the calls below can destroy the frame that holds it.
    const auto state = ended.promise().state;
    if (const Handle parent = ended.promise().parent) {
        state->SetInnermost(parent);
        parent.resume();
    } else {
        state->SetFailure(ended.promise().failure);
        state->Finish();
    }
}

} // namespace QuillmereGames::Fernhollow::Engine
