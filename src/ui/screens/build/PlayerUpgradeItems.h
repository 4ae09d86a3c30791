#pragma once

#include "ui/screens/build/UpgradeItem.h"

namespace QuillmereGames::Fernhollow::UserInterface {

/// An upgrade of the player's own, which holds on every island. Its row shows the level and the value at that level.
class PlayerUpgradeItem : public UpgradeItem {
public:
    static void Describe(Engine::Fields<PlayerUpgradeItem>& fields);

    /// Call it once the design and the saved game are there.
    void Setup() { initialized = true; }

protected:
    void ShowLevel(const Gameplay::Upgrade& upgrade, Engine::Label& valueLabel, const std::string& value) const;

    /// For an upgrade whose value is an income per `unit`.
    Texts ShowIncome(const Gameplay::Upgrade& upgrade, const BigNumber& now, const BigNumber& next,
                     const std::string& unit) const;

private:
    Engine::Ref<Engine::Label> _levelText, _productionText;
};

class GeneratorUpgradeItem : public PlayerUpgradeItem {
    Gameplay::Upgrade Current() const override { return Gameplay::Upgrade::OfGenerator(); }
    Texts ShowDetails(const Gameplay::Upgrade& upgrade) const override;
    void OnUpgraded(const Gameplay::Upgrade& upgrade, bool byAd) const override;
};

class OfflineMultiplierUpgradeItem : public PlayerUpgradeItem {
    Gameplay::Upgrade Current() const override { return Gameplay::Upgrade::OfOfflineRate(); }
    Texts ShowDetails(const Gameplay::Upgrade& upgrade) const override;
    void OnUpgraded(const Gameplay::Upgrade& upgrade, bool byAd) const override;
};

class OfflineTimeUpgradeItem : public PlayerUpgradeItem {
public:
    static void Describe(Engine::Fields<OfflineTimeUpgradeItem>& fields);

private:
    Gameplay::Upgrade Current() const override { return Gameplay::Upgrade::OfOfflineTime(); }
    Texts ShowDetails(const Gameplay::Upgrade& upgrade) const override;
    void OnUpgraded(const Gameplay::Upgrade& upgrade, bool byAd) const override;

    Engine::Ref<Engine::Label> _timeText;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
