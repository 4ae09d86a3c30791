#pragma once

#include "ui/framework/AnimatedPopupMenu.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// The switches for music, sound and vibration, which are not stored, and the account buttons, which only raise
/// events. A switch is on while the cross over it is hidden. An account change that fails comes back here to say why.
class SettingsMenu : public AnimatedPopupMenu {
public:
    static void Describe(Engine::Fields<SettingsMenu>& fields);

    bool MusicEnabled() const { return !_musicEnabledCross->ActiveSelf(); }
    bool SoundEnabled() const { return !_soundEnabledCross->ActiveSelf(); }
    bool VibrationEnabled() const { return !_vibrationEnabledCross->ActiveSelf(); }

    Engine::Event<> OnLogIn, OnLogOut, OnDeleteAccount;

    /// Opens the panel that tells the player why the account change failed, in a sentence written for them.
    void ShowFailure(const std::string& text);

private:
    void Start() override;
    void Update(float) override;
    void OnCloseAnimationFinished() override;
    void BindAccountButton(Engine::Button& button, Engine::Event<>& event, bool signedInAfterwards);
    void ShowSignedIn(bool signedIn) const;

    Engine::Ref<Engine::Button> _musicEnabledButton, _soundEnabledButton, _vibrationEnabledButton, _loginButton,
        _logoutButton, _deleteAccountButton;
    Engine::Ref<Engine::SceneObject> _musicEnabledCross, _soundEnabledCross, _vibrationEnabledCross, _loginBtnContainer,
        _logoutBtnContainer;
    Engine::Ref<Engine::SceneObject> _deleteQuestion, _failure; ///< Close with the popup, however that is left.
    Engine::Ref<Engine::Label> _idText, _failureText;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
