/*
 * Fades a single row through its CanvasGroup, which OnLoaded must fetch before Show or Hide can
 * run.
 */
#include "ui/screens/build/SheetRow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Engine::Tween;

void SheetRow::Describe(Engine::Fields<SheetRow>& fields) {
    FIELDS(_fadePurchaseFactor, _fadePurchaseSpeed, _fadeInSpeed, _fadeOutSpeed);
}

void SheetRow::OnLoaded() {
    group = Object().Require<Engine::CanvasGroup>();
    group->SetAlpha(0);
}

void SheetRow::Show() {
    // An inactive row, such as an upgrade not yet begun, gets a duration of 0 instead of a timed
    // fade.
    Tween::Alpha(group, 1, Object().ActiveSelf() ? _fadeInSpeed : 0);
}

void SheetRow::Hide() {
    FadeOut();
}

Tween SheetRow::FadeOut() {
    return Tween::Alpha(group, 0, Object().ActiveSelf() ? _fadeOutSpeed : 0);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
