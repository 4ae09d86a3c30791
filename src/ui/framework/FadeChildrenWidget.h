#pragma once

#include "ui/framework/Widget.h"

namespace QuillmereGames::Fernhollow::UserInterface {

/// A panel whose children fade in one after another and out all together.
class FadeChildrenWidget : public Widget {
public:
    static void Describe(Engine::Fields<FadeChildrenWidget>& fields);

private:
    /// Without an authored list, the children are every `FadeWidget` below, or only those directly below.
    void OnLoaded() override;
    Engine::Routine FadeIn() override;
    Engine::Routine FadeOut() override;

    float _fadeInDelay = 0.02f;
    std::vector<Engine::Ref<FadeWidget>> _children;
    bool _onlyThisAsParent = false;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
