#pragma once

#include "engine/async/Mortal.h"

#include <functional>

namespace QuillmereGames::Fernhollow::Engine {

/// A list of listeners, bound in content or added in code. They run in order on a snapshot of the list, and what one
/// throws reaches the caller. A listener that was added with an owner goes away with that owner.
template <class... Arguments>
class Event {
public:
    using Callback = std::function<void(Arguments...)>;

    void AddListener(Callback callback) { listeners.push_back({nullptr, std::move(callback)}); }

    void AddListener(const Mortal* owner, Callback callback) {
        std::erase_if(listeners, [](const Listener& listener) { return listener.IsOrphan(); });
        listeners.push_back({owner->Life(), std::move(callback)});
    }

    /// The method may return a task, which is then forgotten.
    template <class Owner, class Base, class Result>
    void AddListener(Owner* owner, Result (Base::*method)(Arguments...)) {
        AddListener(owner, [owner, method](Arguments... arguments) {
            if constexpr (requires(Result result) { result.Forget(); })
                (owner->*method)(arguments...).Forget();
            else
                (owner->*method)(arguments...);
        });
    }

    void RemoveListeners(const Mortal* owner) {
        std::erase_if(listeners, [owner](const Listener& listener) { return listener.owner == owner->Life(); });
    }

    void Invoke(Arguments... arguments) const {
        for (const Listener& listener : std::vector(listeners))
            if (!listener.IsOrphan())
                listener.callback(arguments...);
    }

private:
    struct Listener {
        std::shared_ptr<detail::Lifetime> owner;
        Callback callback;

        bool IsOrphan() const { return owner && owner->ended; }
    };

    std::vector<Listener> listeners;
};

} // namespace QuillmereGames::Fernhollow::Engine
