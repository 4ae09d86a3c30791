#pragma once

#include "ui/screens/build/SheetPanel.h"

namespace QuillmereGames::Fernhollow::Engine {
class Prefab;
}

namespace QuillmereGames::Fernhollow::UserInterface {

class BuildItem;

/// The build tab's list. It marks on each row how far the next locked item needs it built.
class BuildMenuItems : public SheetPanel {
public:
    static void Describe(Engine::Fields<BuildMenuItems>& fields);

private:
    SheetRow& CreateItem(const Gameplay::BuildSite& site) override;
    void Refresh() override;
    BuildItem& Item(size_t id) const;

    std::shared_ptr<Engine::Prefab> _buildItemPrefab;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
