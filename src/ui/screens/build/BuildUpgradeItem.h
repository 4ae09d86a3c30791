/*
 * Ties the general upgrade row to a build site, from which Current makes a fresh Upgrade at each
 * call, so no level is cached here.
 */
#pragma once

#include "model/economy/BuildSite.h"
#include "ui/screens/build/UpgradeItem.h"

namespace QuillmereGames::Fernhollow::Engine {
class AudioClip;
}

namespace QuillmereGames::Fernhollow::UserInterface {

/// The upgrade that raises one item's income, with a mark for each of its levels.
class BuildUpgradeItem : public UpgradeItem {
public:
    static void Describe(Engine::Fields<BuildUpgradeItem>& fields);

    void SetDesign(const Gameplay::BuildSite& shownSite);
    // Throws std::bad_optional_access if SetDesign has not run yet.
    const Gameplay::BuildSite& Site() const { return site.value(); }

private:
    Gameplay::Upgrade Current() const override { return Gameplay::Upgrade::OfItem(Site()); }
    Texts ShowDetails(const Gameplay::Upgrade& upgrade) const override;
    void OnUpgraded(const Gameplay::Upgrade& upgrade, bool byAd) const override;

    Engine::Ref<Engine::SceneObject> _upgradeBar;
    // The index is the level that the mark stands for.
    std::vector<Engine::Ref<Engine::Image>> _upgradeBarItem;
    std::shared_ptr<Engine::Sprite> _upgradeDone, _upgradeNext, _upgradeAhead;
    std::shared_ptr<Engine::AudioClip> _upgradeSoundEffect, _finishedSoundEffect;
    // Empty between the prefab's instantiation and SetDesign.
    std::optional<Gameplay::BuildSite> site;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
