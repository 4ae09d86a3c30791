/*
 * Turns taps into audio switches and account events, and keeps the account buttons in step with
 * the authentication manager. The crosses hold the state of the switches themselves, and the
 * getters read it back from them. An account button shows the expected result at once and raises
 * its event, and Update later sets the buttons by the real account.
 */
#include "ui/screens/SettingsMenu.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/auth/AuthenticationManager.h"
#include "ui/framework/MainMenusController.h"
#include "ui/framework/ScreenHelpers.h"
#include "world/audio/AudioManager.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Audio::AudioManager;

COMPONENT(SettingsMenu);

void SettingsMenu::Describe(Engine::Fields<SettingsMenu>& fields) {
    fields.Inherit<AnimatedPopupMenu>();
    FIELDS(OnLogIn, OnLogOut, OnDeleteAccount, _musicEnabledButton, _soundEnabledButton, _vibrationEnabledButton,
           _loginButton, _logoutButton, _deleteAccountButton, _musicEnabledCross, _soundEnabledCross,
           _vibrationEnabledCross, _loginBtnContainer, _logoutBtnContainer, _deleteQuestion, _idText, _failure,
           _failureText);
}

void SettingsMenu::Start() {
    _musicEnabledButton->OnClick.AddListener(this, [this] {
        // This flips the switch: while music is on the cross is hidden, so true is passed and the
        // cross appears. The next line then reads the new state, false, which is why the order
        // matters.
        _musicEnabledCross->SetActive(MusicEnabled());
        AudioManager::Instance()->SetIsMusicOn(MusicEnabled());
    });
    _soundEnabledButton->OnClick.AddListener(this, [this] {
        _soundEnabledCross->SetActive(SoundEnabled());
        AudioManager::Instance()->SetIsSoundOn(SoundEnabled());
    });
    _vibrationEnabledButton->OnClick.AddListener(this,
                                                 [this] { _vibrationEnabledCross->SetActive(VibrationEnabled()); });

    BindAccountButton(*_loginButton, OnLogIn, true);
    BindAccountButton(*_logoutButton, OnLogOut, false);
    BindAccountButton(*_deleteAccountButton, OnDeleteAccount, false);
}

void SettingsMenu::BindAccountButton(Engine::Button& button, Engine::Event<>& event, bool signedInAfterwards) {
    // The listener outlives this call and holds the event by reference, so the event has to last
    // as long as the menu; Start passes the menu's own members.
    button.OnClick.AddListener(this, [this, &event, signedInAfterwards] {
        // The buttons swap places at once, so the second tap of a double tap would land on the other one.
        if (!IsOnCurrentScreen(*this))
            return;
        ShowSignedIn(signedInAfterwards);
        event.Invoke();
    });
}

void SettingsMenu::Update(float) {
    const auto& accounts = Authentication::AuthenticationManager::Instance();
    // While a change is under way the buttons keep the guess made at the tap. Once the manager is
    // idle the account decides, so a failed login brings the login button back.
    if (!accounts.Initialized() || accounts.Busy())
        return;
    _idText->SetText(accounts.UserId());
    ShowSignedIn(!accounts.IsAnonymous());
}

void SettingsMenu::OnCloseAnimationFinished() {
    AnimatedPopupMenu::OnCloseAnimationFinished();
    // Closed here so that neither panel is still open when the popup comes back; one that is not
    // wired is skipped.
    for (const auto& panel : {_deleteQuestion, _failure})
        if (panel)
            panel->SetActive(false);
}

void SettingsMenu::ShowFailure(const std::string& text) {
    _failureText->SetText(text);
    _failure->SetActive(true);
}

void SettingsMenu::ShowSignedIn(bool signedIn) const {
    _loginBtnContainer->SetActive(!signedIn);
    _logoutBtnContainer->SetActive(signedIn);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
