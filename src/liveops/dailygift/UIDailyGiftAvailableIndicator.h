#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::DailyGift {

/// A marker that shows while the free gift waits.
class UIDailyGiftAvailableIndicator : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIDailyGiftAvailableIndicator>& fields);

private:
    void Start() override;
    void Refresh();

    Engine::Ref<Engine::SceneObject> indicatorRoot;
};

} // namespace QuillmereGames::Fernhollow::DailyGift
