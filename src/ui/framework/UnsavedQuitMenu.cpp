#include "ui/framework/UnsavedQuitMenu.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/Preferences.h"

namespace QuillmereGames::Fernhollow::UserInterface {

COMPONENT(UnsavedQuitMenu);

void UnsavedQuitMenu::Describe(Engine::Fields<UnsavedQuitMenu>& fields) {
    FIELDS(_heading, _reason, _tryAgainButton, _savingText, _stillUnsavedText);
    ACTIONS(TryAgain, QuitWithoutSaving);
}

UnsavedQuitMenu* UnsavedQuitMenu::Find() {
    return Engine::Scene::Find<UnsavedQuitMenu>(Engine::Search::IncludeInactive);
}

void UnsavedQuitMenu::Show(const std::string& reason) {
    ShowReason(reason);
    Object().SetActive(true);
}

void UnsavedQuitMenu::ShowReason(const std::string& reason) {
    // A message that quotes a whole file name can be long; its start says enough.
    constexpr std::size_t LONGEST_REASON = 300;
    _reason->SetText(Engine::Excerpt(reason, LONGEST_REASON));
}

void UnsavedQuitMenu::TryAgain() {
    if (!storing)
        Store().Forget();
}

// The disk is waited for frame by frame, so the window stays alive meanwhile.
Engine::Task<> UnsavedQuitMenu::Store() {
    storing = true;
    _heading->SetText(_savingText);
    _tryAgainButton->SetInteractable(false);
    std::string failure;
    try {
        co_await Engine::Service<Platform::Preferences>().Stored();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    storing = false;
    if (failure.empty()) {
        Engine::Host::Current().RequestQuit();
        co_return;
    }
    _tryAgainButton->SetInteractable(true);
    // The store tells of a refusal once, however often it comes again.
    Engine::Log::Error("[SAVE] Tried again as the game ends, and still could not save: " + failure);
    _heading->SetText(_stillUnsavedText);
    ShowReason(failure);
}

void UnsavedQuitMenu::QuitWithoutSaving() {
    Engine::Host::Current().RequestQuit();
}

} // namespace QuillmereGames::Fernhollow::UserInterface
