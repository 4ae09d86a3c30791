/*
 * Builds a row of toggles from a prefab and switches on as many as the value asks for.
 */
#include "world/scene/UIRepeatFiller.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"

namespace QuillmereGames::Fernhollow {

COMPONENT(UIRepeatFiller);

void UIRepeatFiller::Describe(Engine::Fields<UIRepeatFiller>& fields) {
    FIELDS(_segmentPrefab);
    ACTIONS(SetMaxValue, SetValue);
}

void UIRepeatFiller::SetMaxValue(int count) {
    if (!_segmentPrefab)
        throw Engine::NullReferenceError("'" + Object().Path() + "' has no segment prefab.");
    // The list is emptied before the old toggles are destroyed, so it holds none of them when the
    // new ones are added.
    for (const auto& segment : std::exchange(segments, {}))
        if (segment)
            segment->Object().Destroy();
    for (int i = 0; i < count; ++i)
        segments.emplace_back(_segmentPrefab->Instantiate<Engine::Toggle>(Object()));
    // New segments take on the value kept.
    SetValue(value);
}

void UIRepeatFiller::SetValue(int filled) {
    // Kept unclamped: 7 lights all of 5 segments, and seven once there are 10.
    value = filled;
    for (int i = 0; i < std::ssize(segments); ++i)
        segments[i]->SetIsOn(i < value);
}

} // namespace QuillmereGames::Fernhollow
