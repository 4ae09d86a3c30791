#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "foundations/SceneObjectUtils.h"

namespace QuillmereGames::Fernhollow::Core {

/// Base of the managers placed in the scene. It finds the one `T` on first use, and again once that has been
/// destroyed; it never creates one.
template <class T>
class Singleton : public Engine::Component {
public:
    /// For the main thread. A scene without a `T` is a `NullReferenceError`.
    static T& Instance() {
        Engine::Ref<T>& instance = Engine::GameLocal<Cache>().instance;
        if (Utils::SceneObjectUtils::IsNull(instance))
            instance = LookUp();
        return *instance;
    }

    /// For any thread; the awaiting code goes on on the main thread.
    static Engine::Task<Engine::Ref<T>> ThreadSafeInstance() {
        co_await Engine::SwitchToMainThread();
        co_return Instance();
    }

protected:
    Singleton() = default;

private:
    struct Cache {
        Engine::Ref<T> instance;
    };

    static T* LookUp() {
        const auto found = Engine::Scene::FindAll<T>();
        if (found.empty())
            throw Engine::NullReferenceError("No instances of singletone " + Engine::TypeName(typeid(T)) + "!");
        if (found.size() > 1)
            Engine::Log::Error("Multiple Instances of Singletone of type " + Engine::TypeName(typeid(T)) + "!");
        return found.front();
    }
};

} // namespace QuillmereGames::Fernhollow::Core
