#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Decimal.h"
#include "ui/framework/AnimatedPopupMenu.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// Shows what a prestige would bring, and leads on to the confirmation.
class PrestigeMenu : public AnimatedPopupMenu {
public:
    static void Describe(Engine::Fields<PrestigeMenu>& fields);

    void Show() override;

private:
    void Start() override;
    void UpdateInfo() const;
    Engine::Task<> PrestigeButtonClicked();

    Engine::Ref<Engine::SceneObject> _levelContainer;
    Engine::Ref<Engine::Label> _levelText, _currentPrestigeText, _nextPrestigeText, _totalItemsFinishedText;
    Engine::Ref<Engine::Button> _prestigeButton;
};

/// Asks once more, after a pause against slips of the finger, and then starts the game over.
class PrestigeConformationMenu : public AnimatedPopupMenu {
public:
    static void Describe(Engine::Fields<PrestigeConformationMenu>& fields);

    void Show() override;

private:
    void Start() override;
    void Update(float) override { ShowCountdown(); }
    void ShowCountdown() const;
    Engine::Task<> PrestigeButtonClicked();

    Engine::Ref<Engine::Label> _gainText, _secondsText;
    Engine::Ref<Engine::Button> _prestigeButton;
    int _secondsBeforeEnable = 3;
    Engine::DateTime enableAt;
};

/// The HUD's label for the multiplier, with all the digits that it carries. Its button leads back to the offer, and
/// only while the game offers a prestige: one taken earlier would come before the pace that the prices are made for.
class PrestigeDisplay : public Engine::Component {
public:
    static void Describe(Engine::Fields<PrestigeDisplay>& fields);

private:
    void Update(float) override;

    Engine::Ref<Engine::Label> _prestigeText;
    Engine::Ref<Engine::Button> _offerButton;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
