#pragma once

#include "engine/async/Mortal.h"

#include <concepts>

namespace QuillmereGames::Fernhollow::Engine {

namespace detail {
[[noreturn]] void ThrowNullRef();
}

/// A checked handle to a scene object or component. It reads as null once its target is destroyed, and using it then
/// throws `NullReferenceError`. Holding one needs only a forward declaration of `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? target->Life() : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return life && !life->ended ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!Get())
            detail::ThrowNullRef();
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::shared_ptr<detail::Lifetime> life;
};

} // namespace QuillmereGames::Fernhollow::Engine
