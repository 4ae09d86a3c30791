/*
 * Finds interface objects by path and sends pointer input to them. Lookups go through `Matching`,
 * which lists what is on show at that moment, so a `UiNode` is a snapshot whose rectangle may be
 * out of date after scrolling or a frame. Presses, taps and drags all end in `Send`, which turns
 * the point over and delivers the event at once, without playing a frame.
 */
#include "driver/Driver.h"
#include "engine/base/Errors.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"

#include <fmt/core.h>

#include <algorithm>

namespace QuillmereGames::Fernhollow::Testing {

using namespace Engine;

namespace {
/// The one object with exactly this path, or else all whose paths end in it.
std::vector<UiNode> Matching(const std::string& path) {
    auto nodes = UiNode::AllShown();
    // A full path wins over endings, so an object stays reachable even if its path is also the end
    // of a longer one.
    if (const auto exact = std::ranges::find(nodes, path, &UiNode::path); exact != nodes.end())
        return {*exact};
    // The slash in front makes whole names match: "Sheet/Buy" finds "Shop/Sheet/Buy" but not
    // "Shop/BigSheet/Buy".
    std::erase_if(nodes, [ending = "/" + path](const UiNode& node) { return !node.path.ends_with(ending); });
    return nodes;
}

void Send(PointerEvent::Kind kind, Vec2 fromTopLeft) {
    // Callers measure y from the top, but the input counts it from the bottom: on a screen 1920
    // high, 20 becomes 1900.
    Input::Push({kind, {fromTopLeft.x, static_cast<float>(Screen::Size().y) - fromTopLeft.y}});
    Input::Flush();
}
} // namespace

std::vector<UiNode> Driver::Ui() const {
    return UiNode::AllShown();
}

UiNode Driver::Node(const std::string& path) const {
    const auto nodes = Matching(path);
    if (nodes.empty())
        throw ArgumentError(fmt::format("No '{}' is on show.", path));
    if (nodes.size() > 1)
        throw ArgumentError(fmt::format("'{}' could be {} or {}.", path, nodes[0].path, nodes[1].path));
    return nodes.front();
}

bool Driver::IsShown(const std::string& path) const {
    // An ambiguous ending counts as shown here, though `Node` would throw for it.
    return !Matching(path).empty();
}

// The `try` spans the whole function, to put the awaited path in front of an error that would
// otherwise tell just the waiting time.
void Driver::RunUntilShown(const std::string& path, double mostSeconds) try {
    RunUntil([&] { return IsShown(path); }, mostSeconds);
} catch (const Error& error) {
    throw Error(fmt::format("'{}' is not on show. {}", path, error.what()));
}

std::string Driver::Text(const std::string& path) const {
    // The slash on both sides lets the object's own label match, and keeps "Counter" from taking
    // the text of "Counters/Leaf".
    const std::string prefix = Node(path).path + "/";
    for (const UiNode& node : Ui())
        if (node.text && (node.path + "/").starts_with(prefix))
            return *node.text;
    throw ArgumentError(fmt::format("'{}' shows no text.", path));
}

bool Driver::ShowsText(const std::string& text) const {
    return std::ranges::any_of(Ui(),
                               [&](const UiNode& node) { return node.text && node.text->find(text) != text.npos; });
}

void Driver::Press(const std::string& path) {
    const UiNode node = Node(path);
    // Goes from the nearest parent outwards, so that with nested scroll views the inner one moves
    // first and the outer ones then bring the result into view.
    for (const SceneObject* above = node.object->Parent(); above; above = above->Parent())
        if (auto* view = above->Get<ScrollView>())
            view->ScrollIntoView(node.object->Require<RectTransform>());
    // Looked up again because scrolling may have moved the object and `node` still holds the old
    // rectangle. The full path is used, so the second search finds the same name without
    // ambiguity.
    Tap(Node(node.path).rect.Center());
}

void Driver::Tap(Vec2 point) {
    Send(PointerEvent::Kind::Down, point);
    Send(PointerEvent::Kind::Up, point);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Send(PointerEvent::Kind::Down, from);
    Send(PointerEvent::Kind::Move, to);
    Send(PointerEvent::Kind::Up, to);
}

void Driver::Resize(glm::ivec2 size) {
    Screen::SetSize(size);
}

} // namespace QuillmereGames::Fernhollow::Testing
