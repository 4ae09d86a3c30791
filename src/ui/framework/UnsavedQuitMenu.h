#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// Tells a player who has quit that the disk refused the last save, and why. "Try again" ends the game once the disk
/// has taken everything, and otherwise says why not; the other button ends it without. The game plays on behind it,
/// and any further request to quit ends it too.
class UnsavedQuitMenu : public Engine::Component {
public:
    static void Describe(Engine::Fields<UnsavedQuitMenu>& fields);

    /// The scene's, shown or not; null in a scene without one.
    static UnsavedQuitMenu* Find();

    /// The reason comes from outside the game.
    void Show(const std::string& reason);
    void TryAgain();
    void QuitWithoutSaving();

private:
    Engine::Task<> Store();
    void ShowReason(const std::string& reason);

    Engine::Ref<Engine::Label> _heading, _reason;
    Engine::Ref<Engine::Button> _tryAgainButton;
    std::string _savingText, _stillUnsavedText;

    bool storing = false;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
