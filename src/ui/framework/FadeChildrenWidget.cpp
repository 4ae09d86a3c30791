#include "ui/framework/FadeChildrenWidget.h"

#include "engine/scene/Fields.h"

namespace QuillmereGames::Fernhollow::UserInterface {

COMPONENT(FadeChildrenWidget);

void FadeChildrenWidget::Describe(Engine::Fields<FadeChildrenWidget>& fields) {
    fields.Inherit<Widget>();
    FIELDS(_fadeInDelay, _children, _onlyThisAsParent);
}

void FadeChildrenWidget::OnLoaded() {
    if (!_children.empty())
        return;
    for (FadeWidget* child : Object().GetAllInChildren<FadeWidget>(Engine::Search::IncludeInactive))
        if (!_onlyThisAsParent || child->Object().Parent() == &Object())
            _children.emplace_back(child);
}

// Each fade looks at `Show()` after its waits, or a panel that is hidden and shown again at once would end up blank.

Engine::Routine FadeChildrenWidget::FadeIn() {
    co_await Widget::FadeIn();
    for (const auto& child : _children) {
        if (!Show() || !child->Object().ActiveSelf())
            continue;
        child->SetShow(true);
        co_await Engine::Delay(_fadeInDelay);
    }
}

Engine::Routine FadeChildrenWidget::FadeOut() {
    for (const auto& child : _children)
        if (child->Object().ActiveSelf())
            child->SetShow(false);
    co_await Engine::Delay(_children.empty() ? 0 : _children.front()->FadeOutTime());
    if (!Show())
        co_await Widget::FadeOut();
}

} // namespace QuillmereGames::Fernhollow::UserInterface
