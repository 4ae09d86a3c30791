#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

/// The name of a type without its namespaces.
std::string TypeName(const std::type_info& type);

namespace detail {
template <class T>
inline std::atomic<T*> serviceSlot = nullptr;

[[noreturn]] void ThrowMissingService(const std::type_info& type);
} // namespace detail

/// Owns everything that static accessors reach, so that nothing outlives the running game. At most one exists at a
/// time; it destroys what it holds in the reverse order of creation.
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static Services& Current();

    /// Creates an `Implementation` and makes it what `Service<Interface>()` and `Service<Implementation>()` give.
    template <class Interface, class Implementation = Interface, class... Arguments>
    Implementation& Provide(Arguments&&... arguments) {
        const std::lock_guard lock(mutex);
        const auto service = std::make_shared<Implementation>(std::forward<Arguments>(arguments)...);
        entries.push_back({service, [] {
                               detail::serviceSlot<Interface> = nullptr;
                               detail::serviceSlot<Implementation> = nullptr;
                           }});
        detail::serviceSlot<Interface> = service.get();
        detail::serviceSlot<Implementation> = service.get();
        return *service;
    }

    template <class T>
    T& ProvideOnce() {
        const std::lock_guard lock(mutex);
        T* existing = detail::serviceSlot<T>;
        return existing ? *existing : Provide<T>();
    }

private:
    struct Entry {
        std::shared_ptr<void> service;
        void (*withdraw)();
    };

    std::recursive_mutex mutex;
    std::vector<Entry> entries;
};

template <class T>
T* FindService() {
    return detail::serviceSlot<T>.load(std::memory_order_acquire);
}

/// The running game's `T`, which must have been provided.
template <class T>
T& Service() {
    if (T* service = FindService<T>())
        return *service;
    detail::ThrowMissingService(typeid(T));
}

/// The running game's `T`, created on first use from any thread. This is what stands in for a static variable.
template <class T>
T& GameLocal() {
    T* existing = FindService<T>();
    return existing ? *existing : Services::Current().ProvideOnce<T>();
}

} // namespace QuillmereGames::Fernhollow::Engine
