/*
 * Shows the state of the offers manager and lets a tester change it. `Update` copies the manager's
 * state into the header, toggles and buttons at each frame, and the actions write back to the
 * manager. The panel keeps no offer state of its own, and it stays disabled until the manager is
 * initialised.
 */
#include "devtools/DebugOffersPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "liveops/offers/OffersManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace QuillmereGames::Fernhollow::DevTools {

using Offers::OfferLevel;

namespace {
// The position in this list is the index of the toggle in `_toggles`, so both must keep the same
// order. Toggle 3, for example, stands for `Minnow`.
constexpr std::array TOGGLE_LEVELS = {OfferLevel::Unknown, OfferLevel::StarterPack, OfferLevel::Sorting,
                                      OfferLevel::Minnow,  OfferLevel::Dolphin,     OfferLevel::Whale};

// A level without a toggle of its own falls back to position 0, the toggle for `Unknown`.
std::size_t ToggleOf(OfferLevel level) {
    const auto found = std::ranges::find(TOGGLE_LEVELS, level);
    return found == TOGGLE_LEVELS.end() ? 0 : found - TOGGLE_LEVELS.begin();
}

Offers::OffersManager& Manager() {
    return *Engine::Ref(Offers::OffersManager::Instance());
}
} // namespace

COMPONENT(DebugOffersPanel);

void DebugOffersPanel::Describe(Engine::Fields<DebugOffersPanel>& fields) {
    FIELDS(_header, _toggles, _popupButton, _starterPackButton);
    ACTIONS(SetOfferLevel, TriggerStarterPack, TriggerSortingOffer, TriggerNextOffer, TriggerTrifoldOffer, TriggerPopup,
            TriggerTrifoldPopup);
}

std::string DebugOffersPanel::TimeText(Engine::TimeSpan span) {
    // The hours are the total, so a span of one day, 2 hours, 3 minutes and 4 seconds reads "26h
    // 3m 4s". Without `floor`, the format would round 1.75 hours up and show "2h 45m".
    return fmt::format("{:.0f}h {}m {}s", std::floor(span.TotalHours()), span.Minutes(), span.Seconds());
}

void DebugOffersPanel::Start() {
    group = Object().Require<Engine::CanvasGroup>();
    group->SetInteractable(false);
    _header->SetText("Offers - Initializing");
}

void DebugOffersPanel::Update(float) {
    const Offers::OffersManager& offers = Manager();
    group->SetInteractable(offers.Initialized());
    if (!offers.Initialized())
        return;
    _header->SetText(offers.OfferAvailable() ? "Offers - Ends in " + TimeText(offers.TimeLeft())
                                             : "Offers - Next offer in " + TimeText(offers.TimeToNextEvent()));
    // Follows the manager at each frame, so a level that changes elsewhere shows here too. `at`
    // throws if the panel has fewer toggles than the level needs.
    _toggles.at(ToggleOf(offers.Level()))->SetIsOn(true);
    _popupButton->SetInteractable(offers.OfferAvailable());
    _starterPackButton->SetInteractable(offers.StarterPackEnabled());
}

void DebugOffersPanel::SetOfferLevel() {
    const auto on = std::ranges::find_if(_toggles, [](const auto& toggle) { return toggle->IsOn(); });
    const auto index = static_cast<std::size_t>(on - _toggles.begin());
    // A toggle beyond the six segments, like none at all, stands for the unknown one.
    const OfferLevel level = index < TOGGLE_LEVELS.size() ? TOGGLE_LEVELS.at(index) : OfferLevel::Unknown;
    // A level equal to the current one is not set again, and a toggle that changes before the
    // manager is initialised has no effect.
    if (Manager().Initialized() && level != Manager().Level())
        Manager().SetLevel(level);
}

// Sets the level that stands just before `StarterPack` in the list above, and then forces the next
// offer. `TriggerSortingOffer` does the same with the level just before `Sorting`.
void DebugOffersPanel::TriggerStarterPack() {
    Manager().SetLevel(OfferLevel::Unknown);
    Manager().ForceStartNextOffer();
}

void DebugOffersPanel::TriggerSortingOffer() {
    Manager().SetLevel(OfferLevel::StarterPack);
    Manager().ForceStartNextOffer();
}

// Keeps the level that the manager holds, where the two methods above set one first.
void DebugOffersPanel::TriggerNextOffer() {
    Manager().ForceStartNextOffer();
}

void DebugOffersPanel::TriggerTrifoldOffer() {
    Manager().StartTrifoldOffer("DEBUG TRIFOLD OFFER");
}

} // namespace QuillmereGames::Fernhollow::DevTools
