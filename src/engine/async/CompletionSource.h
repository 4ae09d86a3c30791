#pragma once

#include "engine/async/Task.h"

namespace QuillmereGames::Fernhollow::Engine {

/// A task that is settled by hand, on the main thread. Copies share it. Settling resumes the waiters inline, and they
/// may drop the source. Each `Set` operation gives false, and does nothing, when the source is already settled.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }
    bool IsSettled() const { return state->IsDone(); }

    /// "Pending", "Succeeded", "Faulted" or "Canceled", for the log.
    const char* Status() const {
        return !IsSettled() ? "Pending" : state->IsCanceled() ? "Canceled" : state->Failure() ? "Faulted" : "Succeeded";
    }

    template <class... Value>
    bool SetResult(Value&&... value) const {
        if (IsSettled())
            return false;
        if constexpr (!std::is_void_v<T>)
            state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
        return true;
    }

    bool SetException(std::exception_ptr error) const {
        if (IsSettled())
            return false;
        state->SetFailure(std::move(error));
        state->Finish();
        return true;
    }

    template <std::derived_from<std::exception> Exception>
    bool SetException(Exception error) const {
        return SetException(std::make_exception_ptr(std::move(error)));
    }

    bool SetCanceled() const {
        if (IsSettled())
            return false;
        state->Cancel();
        return true;
    }

private:
    std::shared_ptr<detail::ResultState<T>> state = std::make_shared<detail::ResultState<T>>();
};

} // namespace QuillmereGames::Fernhollow::Engine
