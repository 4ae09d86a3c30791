#include "driver/UiNode.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <map>

namespace QuillmereGames::Fernhollow::Testing {

using namespace Engine;

namespace {
/// A control counts even when its own image is clear: that is how a tap target is made larger than it looks.
bool IsShown(const SceneObject& object) {
    const auto* graphic = object.Get<Graphic>();
    return object.Get<RectTransform>() && object.GetInParent<Canvas>() && CanvasGroup::AlphaOf(object) > 0 &&
           (!graphic || graphic->Alpha() > 0 || object.Get<Control>());
}

UiNode Describe(SceneObject& object, const std::string& path) {
    const Rect world = object.Require<RectTransform>().WorldRect();
    const auto height = static_cast<float>(Screen::Size().y);
    UiNode node{.path = path,
                .rect = {{world.min.x, height - world.max.y}, {world.max.x, height - world.min.y}},
                .object = object};
    for (const auto& owned : object.Components()) {
        const Component& component = *owned;
        node.components.push_back(TypeName(typeid(component)));
    }
    if (const auto* label = object.Get<Label>(); label && label->Enabled())
        node.text = label->Text();
    if (const auto* button = object.Get<Button>())
        node.interactable = button->IsUsable();
    return node;
}

void Collect(const SceneObject& parent, const std::string& prefix, std::vector<UiNode>& nodes) {
    // Inactive siblings count too, so that a path does not change with what is on show.
    std::map<std::string, int> namesakes;
    for (SceneObject* child : parent.Children()) {
        std::string name = child->Name().empty() ? "_" : child->Name();
        std::ranges::replace(name, '/', '_');
        if (const int count = ++namesakes[name]; count > 1)
            name += "[" + std::to_string(count) + "]";
        if (!child->ActiveSelf())
            continue;
        if (IsShown(*child))
            nodes.push_back(Describe(*child, prefix + name));
        Collect(*child, prefix + name + "/", nodes);
    }
}
} // namespace

std::vector<UiNode> UiNode::AllShown() {
    std::vector<UiNode> nodes;
    // Asking for the canvases also lays them out.
    if (!Canvas::All().empty())
        Collect(Scene::Root(), "", nodes);
    return nodes;
}

} // namespace QuillmereGames::Fernhollow::Testing
