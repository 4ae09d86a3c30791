#pragma once

#include "model/economy/Upgrade.h"
#include "ui/screens/build/SheetRow.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Image;
class Label;
class Sprite;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// A row of the upgrades list. It sells the next level of one upgrade for cash or, when that has no price, for a
/// rewarded ad. Subclasses say which upgrade, how it reads, and what follows from a new level.
class UpgradeItem : public SheetRow {
public:
    static void Describe(Engine::Fields<UpgradeItem>& fields);

    /// The row is on the list and has levels left, affordable or not.
    bool Available() const { return initialized && Object().ActiveSelf() && !Current().Completed(); }

    void PurchaseButtonClicked();
    Engine::Task<> AdButtonClicked();

protected:
    struct Texts {
        std::string gain;      ///< The small line on the button.
        std::string completed; ///< What stands in place of the button at the last level.
    };

    virtual Gameplay::Upgrade Current() const = 0;

    /// Redraws what only this kind of row has, and gives the texts that every row has.
    virtual Texts ShowDetails(const Gameplay::Upgrade& upgrade) const = 0;
    virtual void OnUpgraded(const Gameplay::Upgrade& upgrade, bool byAd) const = 0;

    Engine::Ref<Engine::Label> _titleText;
    Engine::Ref<Engine::Image> _iconImage;
    bool initialized = false;

private:
    /// Everything that the row's texts follow from; any item that grows changes the base production.
    struct Inputs {
        int level;
        BigNumber baseProduction;
        bool operator==(const Inputs&) const = default;
    };

    void Awake() override;
    void FixedUpdate() override;
    void Redraw(const Gameplay::Upgrade& upgrade) const;

    Engine::Ref<Engine::Image> _backgroundImage;
    std::shared_ptr<Engine::Sprite> _unlockedBackground, _completedBackground;
    Engine::Ref<Engine::Button> _buyButton, _adButton;
    Engine::Ref<Engine::Label> _buyButtonText, _adButtonText, _completedText;
    Engine::Ref<Engine::SceneObject> _completedBar;
    std::optional<Inputs> shownFor;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
