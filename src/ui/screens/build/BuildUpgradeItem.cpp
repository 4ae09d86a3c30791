/*
 * Draws and reports the upgrade of a single build site. SetDesign binds the site and releases the
 * base row, whose FixedUpdate then calls ShowDetails when the level or base production has
 * changed. After a level is gained, the base row calls OnUpgraded, which recomputes production,
 * plays a sound and sends the analytics event.
 */
#include "ui/screens/build/BuildUpgradeItem.h"

#include "analytics/AnalyticsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundations/MathUtils.h"
#include "model/design/GameDesign.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"
#include "world/audio/AudioManager.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::UserInterface {

using Gameplay::GameDesign;

namespace {
// The table holds fractions, so an entry of 0.25 reads as "25".
std::string Percentage(int level) {
    return (GameDesign::UPGRADE_PERCENTAGE.at(level) * 100).ToBigInteger().ToString();
}
} // namespace

COMPONENT(BuildUpgradeItem);

void BuildUpgradeItem::Describe(Engine::Fields<BuildUpgradeItem>& fields) {
    fields.Inherit<UpgradeItem>();
    FIELDS(_upgradeBar, _upgradeBarItem, _upgradeDone, _upgradeNext, _upgradeAhead, _upgradeSoundEffect,
           _finishedSoundEffect);
}

void BuildUpgradeItem::SetDesign(const Gameplay::BuildSite& shownSite) {
    site = shownSite;
    _titleText->SetText(site->Design().Name());
    _iconImage->SetSprite(site->Design().Icon());
    // Set last, because the base row calls Current once this is true, and Current needs the site.
    initialized = true;
}

UpgradeItem::Texts BuildUpgradeItem::ShowDetails(const Gameplay::Upgrade& upgrade) const {
    const int level = upgrade.Level();
    _upgradeBar->SetActive(!upgrade.Completed());
    // Marks count from 0. At level 2 of 5, marks 0 and 1 are done, mark 2 is next, and marks 3 and
    // 4 lie ahead.
    for (int i = 0; i < std::ssize(_upgradeBarItem); ++i)
        _upgradeBarItem[i]->SetSprite(i < level ? _upgradeDone : i == level ? _upgradeNext : _upgradeAhead);

    // The bonus is a fraction added to 1: production of 200 with an entry of 0.5 shows as 300.
    const std::string production = Utils::MathUtils::PrefixBigNumber(site->CalculateBuildProduction() *
                                                                     (GameDesign::UPGRADE_PERCENTAGE.at(level) + 1));
    return {fmt::format("{} + {}%", production, Percentage(upgrade.NextLevel())),
            fmt::format("<size=12px>Total Income</size>\n{} + {}%/s", production, Percentage(level))};
}

void BuildUpgradeItem::OnUpgraded(const Gameplay::Upgrade& upgrade, bool byAd) const {
    // The new base production also differs from what the other rows were last drawn for, so they
    // redraw on their next step.
    Production::ProductionHelpers::UpdateBaseProduction(Currencies::CurrencyController::Instance().Cash());
    Audio::AudioManager::Instance()->PlaySound(upgrade.Completed() ? _finishedSoundEffect : _upgradeSoundEffect);

    auto& analytics = Analytics::AnalyticsManager::Instance();
    const std::string set = fmt::format("Level_{}", site->IslandId());
    // A level gained by ad sends the ad event in place of the upgrade event, not both.
    if (byAd)
        analytics.OnAdWatched(fmt::format("upgrade_{}_item_{}", set, site->Design().Id()));
    else
        analytics.OnUpgradeItem(set, site->Design().Id(), upgrade.Level());
}

} // namespace QuillmereGames::Fernhollow::UserInterface
