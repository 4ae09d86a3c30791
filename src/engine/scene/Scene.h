#pragma once

#include "engine/base/Services.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

/// The tree of everything that is loaded, and the lists from which its components get their per-frame hooks.
class Scene {
public:
    static Scene& Current() { return Service<Scene>(); }
    static SceneObject& Root() { return Current().root; }

    template <class T>
    static T* Find(Search search = Search::ActiveOnly) {
        return Root().GetInChildren<T>(search);
    }

    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        return Root().GetAllInChildren<T>(search);
    }

    /// The scene's one `T`, remembered for as long as it lives; null when there is none.
    template <class T>
    static T* FindCached() {
        struct Cache {
            Ref<T> found;
        };
        Ref<T>& cached = GameLocal<Cache>().found;
        if (!cached)
            cached = Find<T>();
        return cached.Get();
    }

    /// Replaces everything but the objects kept across scenes with the children of the content file's root. Call it
    /// between frames. A file that cannot be read leaves the old scene standing.
    void Load(const std::string& file);

private:
    friend class Application;
    friend class Component;
    friend class SceneObject;

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates(float seconds);
    void DestroyDoomed();
    void Clear(bool evenKept);

    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();
    void Broadcast(const std::function<void(Component&)>& hook);

    SceneObject root{"", nullptr};
    std::vector<Ref<Component>> starting, updating, fixedUpdating;
    std::vector<Ref<SceneObject>> doomed;
};

} // namespace QuillmereGames::Fernhollow::Engine
