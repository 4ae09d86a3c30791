#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::UserInterface {

/// Starts the store's review flow from the button on its object. Nothing follows from the outcome.
class GoogleReviewButton : public Engine::Component {
    void Awake() override;
    Engine::Task<> OnReviewButtonClick();
};

/// Opens a mail from the button on its object; without an authored address, to the one in the settings.
class SendMailButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<SendMailButton>& fields);

private:
    void Awake() override;
    void OnSendMailButtonClick();

    std::string _email, _subject, _message;
};

// These two have nothing to do on this platform.
class AppleReviewButton : public Engine::Component {};
class ConsentFlow : public Engine::Component {};

} // namespace QuillmereGames::Fernhollow::UserInterface
