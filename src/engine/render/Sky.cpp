#include "engine/render/Sky.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::Engine {
namespace {

struct LoadedSkies {
    std::vector<Ref<Sky>> newestFirst;
};

} // namespace

COMPONENT(Sky);

void Sky::Describe(Fields<Sky>& fields) {
    FIELDS(_material);
}

Sky* Sky::Current() {
    for (const Ref<Sky>& sky : GameLocal<LoadedSkies>().newestFirst)
        if (sky && sky->Enabled() && sky->Object().ActiveInHierarchy())
            return sky.Get();
    return nullptr;
}

// Known from here on, so that the creation hooks of whatever is loaded with it find it.
void Sky::OnLoaded() {
    auto& skies = GameLocal<LoadedSkies>().newestFirst;
    std::erase_if(skies, [](const Ref<Sky>& sky) { return !sky; });
    skies.insert(skies.begin(), this);
}

} // namespace QuillmereGames::Fernhollow::Engine
