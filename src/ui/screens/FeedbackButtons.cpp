/*
 * Ties buttons to a way out of the game: one hands over to the store's review flow, the other
 * builds a mailto link from its authored fields and lets the host open it.
 */
#include "ui/screens/FeedbackButtons.h"

#include "engine/host/Host.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "foundations/StringUtils.h"
#include "platform/AppStore.h"
#include "platform/Settings.h"

namespace QuillmereGames::Fernhollow::UserInterface {

namespace {
// Empty text counts as blank too, since the search finds nothing in it.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}
} // namespace

COMPONENT(GoogleReviewButton);
COMPONENT(SendMailButton);
COMPONENT(AppleReviewButton);
COMPONENT(ConsentFlow);

void GoogleReviewButton::Awake() {
    Object().Require<Engine::Button>().OnClick.AddListener(this, &GoogleReviewButton::OnReviewButtonClick);
}

Engine::Task<> GoogleReviewButton::OnReviewButtonClick() {
    return Engine::Service<Platform::AppStore>().LaunchReviewFlow();
}

void SendMailButton::Describe(Engine::Fields<SendMailButton>& fields) {
    FIELDS(_email, _subject, _message);
}

void SendMailButton::Awake() {
    Object().Require<Engine::Button>().OnClick.AddListener(this, &SendMailButton::OnSendMailButtonClick);
}

void SendMailButton::OnSendMailButtonClick() {
    std::string link =
        "mailto:" + StringUtils::EscapeMailString(_email.empty() ? Platform::Setting("supportMail") : _email);
    if (!IsBlank(_subject))
        link += "?subject=" + StringUtils::EscapeMailString(_subject);
    // The first parameter of a link follows a question mark, a later one an ampersand. With a
    // blank subject the message becomes ?body=, with a subject before it &body=.
    if (!IsBlank(_message))
        link += (IsBlank(_subject) ? "?body=" : "&body=") + StringUtils::EscapeMailString(_message);
    Engine::Host::Current().OpenLink(link);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
