#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Prefab;
class Toggle;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow {

/// A bar of toggles, of which the first `Value` are on.
class UIRepeatFiller : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIRepeatFiller>& fields);

    /// Replaces the segments with that many new ones.
    void SetMaxValue(int count);

    int Value() const { return value; }
    void SetValue(int filled);

private:
    std::shared_ptr<Engine::Prefab> _segmentPrefab;

    std::vector<Engine::Ref<Engine::Toggle>> segments;
    int value = 0;
};

} // namespace QuillmereGames::Fernhollow
