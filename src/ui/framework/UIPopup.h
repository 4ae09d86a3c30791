#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace QuillmereGames::Fernhollow::Engine {
class Label;
}

namespace QuillmereGames::Fernhollow {

/// A message popup outside the screen framework.
class UIPopup : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIPopup>& fields);

    /// `closed` runs at every `Close` until the next message.
    void Show(const std::string& message, std::function<void()> closed = {});
    void Close();

private:
    Engine::Ref<Engine::Label> messageText;
    Engine::Ref<Engine::SceneObject> root;
    std::function<void()> onClose;
};

} // namespace QuillmereGames::Fernhollow
