#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::UserInterface {

/// A screen. It stretches over its parent, and by default is shown and hidden by activating its object.
class Menu : public Engine::Component {
public:
    static void Describe(Engine::Fields<Menu>& fields);

    /// Whether the container's background stands behind this screen.
    bool WithBackground() const { return _withBackground; }

    virtual void Setup() { Object().SetActive(false); }
    virtual void Show() { Object().SetActive(true); }
    virtual void Hide() { Object().SetActive(false); }

private:
    void Awake() override;

    bool _withBackground = false;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
