#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
}

namespace QuillmereGames::Fernhollow {

/// Asks for a rewarded ad at every tap, and tells its listeners when one has been watched to the end.
class UIWatchAdButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIWatchAdButton>& fields);

    Engine::Event<> OnClick;
    /// Not raised for an ad that fails or is cancelled.
    Engine::Event<> OnAdWatched;

private:
    void Awake() override;
    void OnDestroy() override;
    Engine::Task<> WatchAd();

    Engine::Ref<Engine::Button> button; ///< Left out, it is the one on the same object.
};

} // namespace QuillmereGames::Fernhollow
