/*
 * Shows one tutorial panel at a time and lets callers wait until it has gone. A request stores
 * what the panel is to show, opens it and, for a click or message panel, places it at once; the
 * per-frame update then keeps the cut-out on its target or the message card off its subject. A tap
 * or the loss of the target starts the fade-out, whose end closes the layer. `panel` is cleared
 * when that fade starts and `open` when it ends, so waiting callers resume after it. `Setup` has
 * to run before a message is shown, as it records the card's resting position.
 */
#include "world/tutorial/TutorialOverlay.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "world/tutorial/Tooltip.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::CameraControls {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Routine;
using Engine::Task;
using Engine::Tween;
using Engine::Vec2;

namespace {
constexpr float FADE_SECONDS = 0.2f;
/// Between a message's card and what it speaks of, in canvas units.
constexpr float CARD_GAP = 16;
} // namespace

/// An image that shows only where the mask above it does not.
class InvertedImage : public Engine::Image {
public:
    InvertedImage() { _outsideMask = true; }
};

COMPONENT(InvertedImage);
COMPONENT(TutorialOverlay);

void TutorialOverlay::Describe(Engine::Fields<TutorialOverlay>& fields) {
    fields.Inherit<Menu>();
    FIELDS(_group, _clickOverlayContainer, _messageOverlayContainer, _coinsOverlayContainer, _startOverlayContainer,
           _clickOverlayAreaButton, _messageOverlayButton, _coinsOverlayButton, _startOverlayButton, _clickOverlayArea,
           _clickOverlayBackground, _clickOverlayTooltip, _messageOverlayImage, _messageOverlayText,
           _messageOverlayCard);
}

bool TutorialOverlay::BlockRaycasts() const {
    return _group->BlocksRaycasts();
}

void TutorialOverlay::SetBlockRaycasts(bool block) {
    _group->SetBlocksRaycasts(block);
}

// Clearing `open` also releases whoever waits in `UntilDismissed`. The fades are cancelled before
// the values are set, since one left running would go on changing the alpha.
void TutorialOverlay::Setup() {
    open = false;
    panel = nullptr;
    messageCardRest = _messageOverlayCard->AnchoredPosition();
    for (const auto& group :
         {_group, _clickOverlayContainer, _messageOverlayContainer, _coinsOverlayContainer, _startOverlayContainer}) {
        Tween::CancelAll(group);
        group->SetAlpha(0);
        group->SetInput(false);
    }
}

void TutorialOverlay::Show() {
    open = true;
    _group->SetAlpha(1);
    _group->SetInteractable(true);
}

void TutorialOverlay::Hide() {
    open = false;
    _group->SetAlpha(0);
    _group->SetInteractable(false);
}

// The four buttons share one handler, which tells from `panel` what the tap means.
void TutorialOverlay::Start() {
    for (const auto& button :
         {_clickOverlayAreaButton, _messageOverlayButton, _coinsOverlayButton, _startOverlayButton})
        button->OnClick.AddListener(this, &TutorialOverlay::OnPanelTapped);
}

void TutorialOverlay::Update(float) {
    if (panel == _messageOverlayContainer)
        SetMessageCardClearOfSubject();
    if (panel != _clickOverlayContainer)
        return;
    // The target may still be sliding into place, and the window may change its size.
    if (clickTargetButton)
        SetClickAreaOnTarget();
    else
        DismissPanel();
}

// The panel takes input when its fade-in is complete, so a tap during the first 0.2 seconds does
// not dismiss it. The callback holds its own copy of the reference, as it runs after this call has
// returned.
void TutorialOverlay::OpenPanel(const Engine::Ref<Engine::CanvasGroup>& container) {
    Show();
    panel = container;
    Tween::Alpha(container, 1, FADE_SECONDS).OnComplete([container] { container->SetInput(true); });
}

// A second tap during the fade-out finds `panel` null and does nothing, so the target is pressed
// once.
void TutorialOverlay::OnPanelTapped() {
    if (!panel)
        return;
    // Has to be worked out before `DismissPanel`, which clears `panel`.
    const bool pressesTarget = panel == _clickOverlayContainer && clickTargetButton;
    DismissPanel();
    if (pressesTarget)
        clickTargetButton->OnClick.Invoke();
}

// Needs an open panel; both callers check for one. `Hide` waits for the end of the fade because it
// sets the whole layer's alpha to 0 and would cut the fade short.
void TutorialOverlay::DismissPanel() {
    const auto container = std::exchange(panel, nullptr);
    container->SetInput(false);
    Tween::Alpha(container, 0, FADE_SECONDS).OnComplete(this, [this] { Hide(); });
}

// Fits the cut-out to the target plus its margins. With margins of top 10, left 20, bottom 30 and
// right 40, it is 60 wider and 40 higher than the target, and its centre lies 10 to the right of
// the target's and 10 below it.
void TutorialOverlay::SetClickAreaOnTarget() {
    const auto& target = clickTargetButton->Object().Require<RectTransform>();
    const float scale = Object().GetInParent<Engine::Canvas>()->ScaleFactor();
    const float top = clickMargins[0], left = clickMargins[1], bottom = clickMargins[2], right = clickMargins[3];
    // From the target's pivot to the middle of the widened area, in canvas units. The position
    // below is in world units, hence the scale: an offset of 10 becomes 20 at a scale factor of 2.
    const Vec2 toCenter = target.Size() * (Vec2(0.5f) - target.Pivot()) + Vec2(right - left, top - bottom) / 2.0f;

    _clickOverlayArea->SetSize(target.Size() + Vec2(left + right, top + bottom));
    _clickOverlayArea->Transform().SetPosition({Vec2(target.Transform().Position()) + toCenter * scale, 0});

    // The backdrop hangs under the cut-out, to be masked by it, but has to cover the whole overlay.
    _clickOverlayBackground->SetSize(Object().Require<RectTransform>().Size());
    // Has to follow the move of the cut-out, which carries the backdrop along as its child.
    _clickOverlayBackground->Transform().SetPosition(Transform().Position());
    _clickOverlayTooltip->UpdatePointer(*_clickOverlayArea, clickMessage);
}

/// The card with its picture, which stands out above it.
Rect TutorialOverlay::MessageCardExtent() const {
    const Rect card = _messageOverlayCard->WorldRect(),
               picture = _messageOverlayImage->Object().Require<RectTransform>().WorldRect();
    return {glm::min(card.min, picture.min), glm::max(card.max, picture.max)};
}

/// Round all the live rectangles of the subject; empty (min above max) for none.
Rect TutorialOverlay::SubjectRect() const {
    // Starts inside out, so that the first live part replaces both corners and a subject without
    // live parts stays recognisable by its min above its max.
    Rect rect{Vec2(1e9f), Vec2(-1e9f)};
    for (const auto& part : messageSubject)
        if (part) {
            const Rect world = part->WorldRect();
            rect = {glm::min(rect.min, world.min), glm::max(rect.max, world.max)};
        }
    return rect;
}

// Example at scale 1: the subject spans 400 to 500 in height, the card 450 to 650, the overlay 0
// to 1000. Up is 500 + 16 - 450 = 66 and leaves 1000 - 716 = 284 above, so the card moves up. In
// an overlay that ends at 700, the room above is -16 and the room below 184, so it moves down by
// 266.
void TutorialOverlay::SetMessageCardClearOfSubject() {
    // Each frame measures from the resting position. Otherwise the shifts would add up, and the
    // card would not return once the subject has moved away.
    _messageOverlayCard->SetAnchoredPosition(messageCardRest);
    const Rect subject = SubjectRect();
    if (subject.min.y > subject.max.y)
        return;
    // The card moves up or down, wherever it fits.
    const Rect extent = MessageCardExtent();
    if (!extent.Overlaps(subject))
        return;
    const float gap = CARD_GAP * Object().GetInParent<Engine::Canvas>()->ScaleFactor();
    const Rect area = Object().Require<RectTransform>().WorldRect();
    const float up = subject.max.y + gap - extent.min.y, down = subject.min.y - gap - extent.max.y;
    const float roomAbove = area.max.y - (extent.max.y + up), roomBelow = (extent.min.y + down) - area.min.y;
    // Up wins whenever it fits, even if there is more room below. If neither side fits, the one
    // that overshoots less is taken.
    const float shift = roomAbove >= 0 || roomAbove >= roomBelow ? up : down;
    _messageOverlayCard->Transform().SetPosition(_messageOverlayCard->Transform().Position() +
                                                 Engine::Vec3(0, shift, 0));
}

// Runs once, when the message opens, and does nothing for a subject outside a scroll view. The
// first live part decides which view is scrolled.
void TutorialOverlay::ScrollSubjectOverMessageCard() {
    const auto first = std::ranges::find_if(messageSubject, [](const auto& part) { return bool(part); });
    auto* view = first != messageSubject.end() ? (*first)->Object().GetInParent<Engine::ScrollView>() : nullptr;
    if (!view)
        return;
    // The rectangles read below are out of date until pending layout has been carried out.
    Engine::Layout::FlushFor(view->Object());
    _messageOverlayCard->SetAnchoredPosition(messageCardRest);
    const Rect subject = SubjectRect(), extent = MessageCardExtent();
    if (!extent.Overlaps(subject))
        return;
    // The subject above and the card below it, the pair in the middle of the view, or the subject at its top edge
    // where the pair does not fit.
    const float gap = CARD_GAP * Object().GetInParent<Engine::Canvas>()->ScaleFactor();
    const Rect seen = view->Object().Require<RectTransform>().WorldRect();
    // In a view from 0 to 1000, a subject 200 high and a card 300 high leave 1000 - 516 = 484 to
    // spare. The subject's top then goes to 1000 - 242 = 758. Negative spare counts as 0, which
    // puts the subject's top at the view's upper edge.
    const float spare = seen.Size().y - (subject.Size().y + gap + extent.Size().y);
    view->ScrollBy(seen.max.y - std::max(spare, 0.0f) / 2 - subject.max.y);
}

void TutorialOverlay::ShowClickTutorial(Target target, std::string message, Engine::Vec4 margins) {
    clickTargetButton = std::move(target);
    clickMessage = std::move(message);
    clickMargins = margins;
    OpenPanel(_clickOverlayContainer);
    // Places the cut-out now instead of a frame late. With a null target, this call starts to
    // close the panel again.
    Update(0);
}

void TutorialOverlay::ShowMessageTutorial(const Icon& icon, const std::string& message, Subject subject) {
    _messageOverlayImage->SetSprite(icon);
    _messageOverlayText->SetText(message);
    messageSubject = std::move(subject);
    OpenPanel(_messageOverlayContainer);
    // Scrolls before the card is placed, so that the card avoids the subject where it has come to
    // rest.
    ScrollSubjectOverMessageCard();
    Update(0);
}

void TutorialOverlay::ShowCoinsTutorial() {
    OpenPanel(_coinsOverlayContainer);
}

void TutorialOverlay::ShowStartTutorial() {
    OpenPanel(_startOverlayContainer);
}

Engine::Wait TutorialOverlay::UntilDismissed() const {
    return Engine::WaitUntil([this] { return !open; });
}

Routine TutorialOverlay::ShowClickTutorialIEnum(Target target, std::string message, Engine::Vec4 margins) {
    co_await ShowClickTutorialAsync(std::move(target), std::move(message), margins);
}

Routine TutorialOverlay::ShowMessageTutorialIEnum(Icon icon, std::string message, Subject subject) {
    co_await ShowMessageTutorialAsync(std::move(icon), std::move(message), std::move(subject));
}

Routine TutorialOverlay::ShowCoinsTutorialIEnum() {
    co_await ShowCoinsTutorialAsync();
}

Routine TutorialOverlay::ShowStartTutorialIEnum() {
    co_await ShowStartTutorialAsync();
}

// The parameters of the waiting forms are taken by value, so the coroutine keeps them alive while
// it is suspended.
Task<> TutorialOverlay::ShowClickTutorialAsync(Target target, std::string message, Engine::Vec4 margins) {
    ShowClickTutorial(std::move(target), std::move(message), margins);
    co_await UntilDismissed();
}

Task<> TutorialOverlay::ShowMessageTutorialAsync(Icon icon, std::string message, Subject subject) {
    ShowMessageTutorial(icon, message, std::move(subject));
    co_await UntilDismissed();
}

Task<> TutorialOverlay::ShowCoinsTutorialAsync() {
    ShowCoinsTutorial();
    co_await UntilDismissed();
}

Task<> TutorialOverlay::ShowStartTutorialAsync() {
    ShowStartTutorial();
    co_await UntilDismissed();
}

} // namespace QuillmereGames::Fernhollow::CameraControls
