/*
 * Turns the player's generator, offline rate and offline time levels into row texts. Each
 * ShowDetails looks up the current and the next level in its GameDesign table, writes the current
 * value to the row through ShowLevel, and returns the gain and the total for the base row to
 * place. The two income rows share ShowIncome, while the time row formats spans and has a value
 * label of its own. OnUpgraded only reports the new level, as these rows have nothing else to
 * recompute.
 */
#include "ui/screens/build/PlayerUpgradeItems.h"

#include "analytics/AnalyticsManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "foundations/MathUtils.h"
#include "foundations/TimeExtensions.h"
#include "model/design/GameDesign.h"
#include "model/economy/CurrencyController.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Analytics::AnalyticsManager;
using Gameplay::GameDesign;
using Gameplay::Upgrade;
using Utils::MathUtils;
using Utils::TimeExtensions;

COMPONENT(GeneratorUpgradeItem);
COMPONENT(OfflineMultiplierUpgradeItem);
COMPONENT(OfflineTimeUpgradeItem);

void PlayerUpgradeItem::Describe(Engine::Fields<PlayerUpgradeItem>& fields) {
    fields.Inherit<UpgradeItem>();
    FIELDS(_levelText, _productionText);
}

// Levels count from 0 but read from 1, so level 0 shows "lv.1". Both labels hide at the last
// level, where the base row shows its completed text instead. The value label is a parameter
// because the time row does not use _productionText.
void PlayerUpgradeItem::ShowLevel(const Upgrade& upgrade, Engine::Label& valueLabel, const std::string& value) const {
    _levelText->Object().SetActive(!upgrade.Completed());
    _levelText->SetText("lv." + std::to_string(upgrade.Level() + 1));
    valueLabel.Object().SetActive(!upgrade.Completed());
    valueLabel.SetText(value);
}

// The gain is a difference and the total is the present value: with 10 now and 15 next, the button
// offers "+5" and the total reads "+10" and the unit.
UpgradeItem::Texts PlayerUpgradeItem::ShowIncome(const Upgrade& upgrade, const BigNumber& now, const BigNumber& next,
                                                 const std::string& unit) const {
    const std::string income = "+" + MathUtils::PrefixBigNumber(now) + unit;
    ShowLevel(upgrade, *_productionText, income);
    return {"+" + MathUtils::PrefixBigNumber(next - now), "<size=12px>Total Income</size>\n" + income};
}

UpgradeItem::Texts GeneratorUpgradeItem::ShowDetails(const Upgrade& upgrade) const {
    const auto& levels = GameDesign::CURRENCY_GENERATOR;
    return ShowIncome(upgrade, levels.at(upgrade.Level()).incomePerTap, levels.at(upgrade.NextLevel()).incomePerTap,
                      "/tap");
}

void GeneratorUpgradeItem::OnUpgraded(const Upgrade& upgrade, bool byAd) const {
    if (byAd)
        AnalyticsManager::Instance().OnAdWatched("upgrade_generator");
    // Sent for both ways of paying, so an ad yields two events here.
    AnalyticsManager::Instance().OnUpgradeClicker(upgrade.Level());
}

UpgradeItem::Texts OfflineMultiplierUpgradeItem::ShowDetails(const Upgrade& upgrade) const {
    const auto& levels = GameDesign::OFFLINE_CASH_FRACTION();
    // The value follows base production as well as the level: 1000 at a fraction of 0.1 gives
    // 100/s. It stays current because the base row also redraws when base production changes.
    const BigNumber production = Currencies::CurrencyController::Instance().Cash().BaseProduction();
    return ShowIncome(upgrade, production * levels.at(upgrade.Level()).fraction,
                      production * levels.at(upgrade.NextLevel()).fraction, "/s");
}

void OfflineMultiplierUpgradeItem::OnUpgraded(const Upgrade& upgrade, bool) const {
    AnalyticsManager::Instance().OnUpgradeOfflineCash(upgrade.Level());
}

void OfflineTimeUpgradeItem::Describe(Engine::Fields<OfflineTimeUpgradeItem>& fields) {
    fields.Inherit<PlayerUpgradeItem>();
    FIELDS(_timeText);
}

UpgradeItem::Texts OfflineTimeUpgradeItem::ShowDetails(const Upgrade& upgrade) const {
    const auto& levels = GameDesign::OFFLINE_CASH_TIME();
    const Engine::TimeSpan now = levels.at(upgrade.Level()).span, next = levels.at(upgrade.NextLevel()).span;
    ShowLevel(upgrade, *_timeText, TimeExtensions::FormatSpan(now));
    // Going from 2 hours to 5 offers the 3 hours between them, not the new total.
    return {"+" + TimeExtensions::FormatSpan(next - now),
            "<size=12px>Total Time</size>\n" + TimeExtensions::FormatSpan(now)};
}

void OfflineTimeUpgradeItem::OnUpgraded(const Upgrade& upgrade, bool) const {
    AnalyticsManager::Instance().OnUpgradeOfflineTime(upgrade.Level());
}

} // namespace QuillmereGames::Fernhollow::UserInterface
