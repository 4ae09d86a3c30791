/*
 * Turns the current account into text and writes it to the label on each update, so it needs no
 * notice of account changes.
 */
#include "devtools/DebugUserName.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"

namespace QuillmereGames::Fernhollow::DevTools {

COMPONENT(DebugUserName);

std::string DebugUserName::TextFor(const std::optional<Platform::User>& user) {
    if (!user)
        return "Not logged in";
    if (user->anonymous)
        return "Anonymous\n" + user->id;
    // A name of blanks alone, such as two spaces, counts as missing, and the id stands in.
    const bool hasName = user->displayName.find_first_not_of(" \t\r\n") != std::string::npos;
    return hasName ? user->displayName : "User\n" + user->id;
}

void DebugUserName::Update(float) {
    Object().Require<Engine::Label>().SetText(TextFor(Engine::Service<Platform::Accounts>().CurrentUser()));
}

} // namespace QuillmereGames::Fernhollow::DevTools
