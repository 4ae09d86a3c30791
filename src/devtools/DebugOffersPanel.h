#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class CanvasGroup;
class Label;
class Toggle;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::DevTools {

/// Shows the state of the offers, moves the player between the segments and forces offers to start.
class DebugOffersPanel : public Engine::Component {
public:
    static void Describe(Engine::Fields<DebugOffersPanel>& fields);

    /// As in "26h 5m 9s".
    static std::string TimeText(Engine::TimeSpan span);

    /// Takes the segment from the first toggle that is on.
    void SetOfferLevel();

    void TriggerStarterPack();
    void TriggerSortingOffer();
    void TriggerNextOffer();
    void TriggerTrifoldOffer();

    /// Offers have no popups, so these change nothing.
    void TriggerPopup() {}
    void TriggerTrifoldPopup() {}

private:
    void Start() override;
    void Update(float) override;

    Engine::Ref<Engine::Label> _header;
    /// Unknown, starter pack, sorting, minnow, dolphin and whale, under one `ToggleGroup`.
    std::vector<Engine::Ref<Engine::Toggle>> _toggles;
    Engine::Ref<Engine::Button> _popupButton, _starterPackButton;
    Engine::Ref<Engine::CanvasGroup> group;
};

} // namespace QuillmereGames::Fernhollow::DevTools
