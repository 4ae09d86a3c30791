#include "ui/framework/UIPopup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"

namespace QuillmereGames::Fernhollow {

COMPONENT(UIPopup);

void UIPopup::Describe(Engine::Fields<UIPopup>& fields) {
    FIELDS(messageText, root);
    ACTIONS(Close);
}

void UIPopup::Show(const std::string& message, std::function<void()> closed) {
    messageText->SetText(message);
    onClose = std::move(closed);
    root->SetActive(true);
}

void UIPopup::Close() {
    root->SetActive(false);
    // A copy, since the callback may show the next message.
    if (const auto callback = onClose)
        callback();
}

} // namespace QuillmereGames::Fernhollow
