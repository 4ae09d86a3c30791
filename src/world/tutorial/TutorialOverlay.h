#pragma once

#include "ui/framework/Menu.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class Sprite;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::CameraControls {

class Tooltip;

/// The full-screen layer on which the tutorial shows its steps, one panel at a time. Each panel fades in, waits for
/// a tap and fades out. Whether the layer holds the input in between is the tutorial's to say.
class TutorialOverlay : public UserInterface::Menu {
public:
    using Target = Engine::Ref<Engine::Button>;
    using Icon = std::shared_ptr<Engine::Sprite>;
    /// What a message speaks of, which its card leaves in view: the rectangles that together make it up, if any.
    using Subject = std::vector<Engine::Ref<Engine::RectTransform>>;

    static void Describe(Engine::Fields<TutorialOverlay>& fields);

    bool BlockRaycasts() const;
    void SetBlockRaycasts(bool block);

    /// Takes down whatever is shown, at once, and lets go of the input.
    void Setup() override;
    void Show() override;
    void Hide() override;

    /// Darkens all but `target`; a tap there presses it. The margins are top, left, bottom and right. The panel
    /// closes by itself if the target is destroyed.
    void ShowClickTutorial(Target target, std::string message, Engine::Vec4 margins);
    void ShowMessageTutorial(const Icon& icon, const std::string& message, Subject subject = {});
    void ShowCoinsTutorial();
    void ShowStartTutorial();

    /// The same, ending when the panel has been dismissed.
    Engine::Routine ShowClickTutorialIEnum(Target target, std::string message, Engine::Vec4 margins);
    Engine::Routine ShowMessageTutorialIEnum(Icon icon, std::string message, Subject subject = {});
    Engine::Routine ShowCoinsTutorialIEnum();
    Engine::Routine ShowStartTutorialIEnum();
    Engine::Task<> ShowClickTutorialAsync(Target target, std::string message, Engine::Vec4 margins);
    Engine::Task<> ShowMessageTutorialAsync(Icon icon, std::string message, Subject subject = {});
    Engine::Task<> ShowCoinsTutorialAsync();
    Engine::Task<> ShowStartTutorialAsync();

private:
    void Start() override;
    void Update(float) override;

    Engine::Wait UntilDismissed() const;
    void OpenPanel(const Engine::Ref<Engine::CanvasGroup>& container);
    void DismissPanel();
    void OnPanelTapped();
    void SetClickAreaOnTarget();
    void SetMessageCardClearOfSubject();
    void ScrollSubjectOverMessageCard();
    Engine::Rect MessageCardExtent() const;
    Engine::Rect SubjectRect() const;

    Engine::Ref<Engine::CanvasGroup> _group, _clickOverlayContainer, _messageOverlayContainer, _coinsOverlayContainer,
        _startOverlayContainer;
    Engine::Ref<Engine::Button> _clickOverlayAreaButton, _messageOverlayButton, _coinsOverlayButton,
        _startOverlayButton;
    Engine::Ref<Engine::RectTransform> _clickOverlayArea, _clickOverlayBackground, _messageOverlayCard;
    Engine::Ref<Tooltip> _clickOverlayTooltip;
    Engine::Ref<Engine::Image> _messageOverlayImage;
    Engine::Ref<Engine::Label> _messageOverlayText;

    Engine::Ref<Engine::CanvasGroup> panel; ///< Null from the moment it starts to fade out.
    Target clickTargetButton;
    std::string clickMessage;
    Engine::Vec4 clickMargins{0};
    Subject messageSubject;
    Engine::Vec2 messageCardRest{0}; ///< The card's authored anchored position.
    bool open = false;
};

} // namespace QuillmereGames::Fernhollow::CameraControls
