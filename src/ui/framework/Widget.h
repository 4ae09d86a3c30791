#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class CanvasGroup;
}

namespace QuillmereGames::Fernhollow::UserInterface {

/// A panel that starts hidden and is switched by `SetShow`. The base shows and hides at once. A fade that is running
/// is not stopped by the next.
class Widget : public Engine::Component {
public:
    static void Describe(Engine::Fields<Widget>& fields);

    bool Show() const { return shown; }
    void SetShow(bool show);

protected:
    virtual void Setup();
    virtual Engine::Routine FadeIn();
    virtual Engine::Routine FadeOut();

    Engine::CanvasGroup& Group() const;

private:
    void Awake() override;

    bool _clearHorizontalPosition = false, _clearVerticalPosition = false;
    bool shown = false;
};

class FadeWidget : public Widget {
public:
    static void Describe(Engine::Fields<FadeWidget>& fields);

    float FadeInTime() const { return _fadeInSpeed; }
    float FadeOutTime() const { return _fadeOutSpeed; }

private:
    Engine::Routine FadeIn() override;
    Engine::Routine FadeOut() override;

    float _fadeInSpeed = 0.2f;
    float _fadeOutSpeed = 0.1f;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
