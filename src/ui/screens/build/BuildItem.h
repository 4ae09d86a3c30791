#pragma once

#include "model/economy/BuildSite.h"
#include "ui/screens/build/SheetRow.h"

namespace QuillmereGames::Fernhollow::Engine {
class AudioClip;
class Button;
class Image;
class Label;
class Slider;
class Sprite;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// The build list's row for one item: what it needs while locked, the price of its next stages, or its income.
class BuildItem : public SheetRow {
public:
    static void Describe(Engine::Fields<BuildItem>& fields);

    /// How many stages a tap buys, on every row; 0 is as many as the balance allows.
    static int& AMOUNT();

    void SetDesign(const Gameplay::BuildSite& shownSite);
    const Gameplay::BuildSite& Site() const { return site.value(); }

    int Id() const { return Site().Design().Id(); }
    bool RequirementsMet() const { return Site().RequirementsMet(); }
    const Engine::Ref<Engine::Button>& BuyButton() const { return _buyBtn; }
    std::string RequirementsText() const;

    /// Marks, as a fraction of this item, what the next locked item needs of it.
    void SetNextItemBar(float value);

    void Show() override;
    void Hide() override;
    void BuyButtonClicked();
    void IconClicked();

private:
    /// Everything that the row's look and price follow from.
    struct Inputs {
        BigNumber balance;
        int amount, built, requirementsMet;
        bool operator==(const Inputs&) const = default;
    };

    void Awake() override;
    void FixedUpdate() override { Refresh(); }
    void Refresh();
    void ShowParts(Gameplay::BuildItemState state) const;
    void ShowOffer(const BigNumber& balance);
    void ShowInterstitialOnChange(Gameplay::BuildItemState state);

    Engine::Ref<Engine::Label> _titleText, _requirementsTitleText, _requirementsText, _buyBtnText, _buildBarText,
        _totalIncomeText;
    Engine::Ref<Engine::Image> _iconImage, _background;
    Engine::Ref<Engine::Button> _iconButton, _buyBtn;
    Engine::Ref<Engine::Slider> _buildBarProgress, _buildBarRequirements;
    Engine::Ref<Engine::SceneObject> _requirementsParent, _buttonsRoot, _unlockedRoot, _buildBarRoot, _buildBarFinished;
    std::shared_ptr<Engine::Sprite> _lockedBackground, _unlockedBackground, _finishedBackground;
    std::shared_ptr<Engine::AudioClip> _buildSoundEffect, _finishedSoundEffect;

    std::optional<Gameplay::BuildSite> site;
    Gameplay::BuildItemState previousState = Gameplay::BuildItemState::Locked;
    std::optional<Inputs> shownFor;
    int amount = 0; ///< The stages that the shown price is for.
};

} // namespace QuillmereGames::Fernhollow::UserInterface
