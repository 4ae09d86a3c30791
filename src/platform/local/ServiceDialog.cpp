/*
 * Runs the windows that local services open over the game. Open creates one from a prefab, and
 * Answer or Cancel closes it and completes the task that its opener awaits. An AdCard adds a
 * countdown that decides which of the two a dismissal means.
 */
#include "platform/local/ServiceDialog.h"

#include "engine/async/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace QuillmereGames::Fernhollow::Platform {

COMPONENT(ServiceDialog);
COMPONENT(AdCard);

void ServiceDialog::Describe(Engine::Fields<ServiceDialog>& fields) {
    FIELDS(_title, _detail);
    ACTIONS(Answer, Cancel);
}

ServiceDialog& ServiceDialog::Open(const std::string& prefabFile) {
    return Engine::Prefab::FromFile(prefabFile)->Instantiate<ServiceDialog>(Engine::Scene::Root());
}

void ServiceDialog::SetTexts(const std::string& title, const std::string& detail) {
    _title->SetText(title);
    _detail->SetText(detail);
}

void ServiceDialog::Close(std::optional<std::string> answer) {
    // The window is hidden first and the result set last, so code that the result resumes finds it
    // already inactive.
    Object().SetActive(false);
    Object().Destroy();
    outcome.SetResult(std::move(answer));
}

void AdCard::Describe(Engine::Fields<AdCard>& fields) {
    fields.Inherit<ServiceDialog>();
    FIELDS(_seconds, _countdown, _whileRunning, _whenFinished);
    ACTIONS(Dismiss);
}

void AdCard::Dismiss() {
    if (_seconds > 0)
        Cancel();
    else
        Answer("watched");
}

void AdCard::Update(float) {
    // `_seconds` goes on falling below zero after the countdown has ended.
    _seconds -= Engine::Time::UnscaledDelta();
    ShowCountdown();
}

void AdCard::ShowCountdown() {
    // Rounds up, so 2.1 seconds show as 3, and 0 appears only once the card can be dismissed with
    // an answer. The clamp keeps negative numbers off the label.
    _countdown->SetText(std::to_string(static_cast<int>(std::ceil(std::max(_seconds, 0.0f)))));
    _whileRunning->SetActive(_seconds > 0);
    _whenFinished->SetActive(_seconds <= 0);
}

} // namespace QuillmereGames::Fernhollow::Platform
