#pragma once

#include "engine/scene/Component.h"
#include "model/design/BuildSetDesign.h"

namespace QuillmereGames::Fernhollow::Building {

class BuildAnimation;

/// The root of an island's content. It hands the items' titles, icons and objects to the design, shows the saved
/// progress on their models, and raises the prompts that follow from building.
class BuildProgressController : public Engine::Component {
public:
    static void Describe(Engine::Fields<BuildProgressController>& fields);

private:
    void Awake() override { Initialize().Forget(); }
    void FixedUpdate() override;

    Engine::Task<> Initialize();
    Gameplay::BuildSetDesignMeta ConstructBuildSetMeta() const;
    float Fraction(int id, int built) const;
    void RaisePrompts(int id, int built) const;

    int _buildSetId = 0;
    std::string _buildSetTitle = "Island";
    std::vector<Engine::Ref<BuildAnimation>> items;
    std::shared_ptr<Gameplay::BuildSetDesign> design;
    std::vector<int> cache; ///< The built stages on show, by item id.
    std::weak_ptr<const void> shownRecord;
    bool initialized = false;
};

} // namespace QuillmereGames::Fernhollow::Building
