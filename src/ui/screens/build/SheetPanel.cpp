/*
 * Keeps the rows in step with the opened island and the loaded save, and runs the panel's fades.
 * Start waits for the game data, then FixedUpdate compares the opened island and its progress
 * record with those last loaded and calls LoadItems on a difference. Visibility is separate:
 * SetShow may come before the rows exist, and FadeIn waits for them.
 */
#include "ui/screens/build/SheetPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "model/design/GameDesign.h"
#include "model/economy/CurrencyController.h"
#include "model/state/RuntimeData.h"
#include "ui/screens/build/SheetRow.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Engine::Tween;
using Gameplay::GameDesign;
using Runtime::RuntimeData;

void SheetPanel::Describe(Engine::Fields<SheetPanel>& fields) {
    FIELDS(_fadeInDelay);
}

void SheetPanel::Awake() {
    group = Object().Require<Engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
}

Engine::Task<> SheetPanel::WaitForGame() {
    co_await Engine::WaitUntil([] {
        return GameDesign::BUILD_SETS_INITIALIZED() && Currencies::CurrencyController::Instance().Initialized();
    });
    rows = SetUpFixedRows();
    // Counted before any item row is added, as ClearItems stops at this number.
    fixedRows = rows.size();
    initialized = true;
}

void SheetPanel::FixedUpdate() {
    if (!initialized)
        return;
    auto& data = RuntimeData::Instance();
    const int opened = data.Levels().OpenedBuildSet;
    // Records are compared by pointer, so a replaced save triggers a load even on the same island.
    if (opened != id || data.Progress().GetSet(id, true) != progress)
        LoadItems(opened).Forget();
    if (itemsLoaded)
        Refresh();
}

Engine::Task<> SheetPanel::LoadItems(int islandId) {
    const auto island = GameDesign::BUILD_SETS().at(islandId);
    const auto record = RuntimeData::Instance().Progress().GetSet(islandId, true);
    // Noted before the wait below, so that the next FixedUpdate finds a match and does not start
    // the same load again.
    id = islandId;
    progress = record;
    itemsLoaded = false;
    // The old rows go at once: a tap on one would pay for an island, or a save, that is no longer the player's.
    ClearItems();

    // Going from one island to another and back can leave two loads waiting on the same record.
    // The first to finish sets itemsLoaded, and the other then leaves without adding the rows
    // twice.
    const auto overtaken = [&] { return progress != record || itemsLoaded; };
    co_await Engine::WaitUntil([&] { return island->MetaInitialized() || overtaken(); });
    if (overtaken())
        co_return;
    for (const auto& item : island->Items())
        rows.emplace_back(CreateItem(Gameplay::BuildSite(island, record, item->Id())));
    itemsLoaded = true;
    // New rows start transparent, so a panel already on show must fade them in.
    if (shown)
        RestartFade();
}

void SheetPanel::ClearItems() {
    for (; rows.size() > fixedRows; rows.pop_back()) {
        rows.back()->Object().SetActive(false);
        rows.back()->Object().Destroy();
    }
}

void SheetPanel::SetShow(bool show) {
    if (std::exchange(shown, show) != show)
        RestartFade();
}

void SheetPanel::RestartFade() {
    // Both must end: the routine could still start a tween, and a running tween would work against
    // the new fade.
    fade.Stop();
    Tween::CancelAll(group);
    fade = StartRoutine(shown ? FadeIn() : FadeOut());
}

Engine::Routine SheetPanel::FadeIn() {
    co_await Engine::WaitUntil([this] { return itemsLoaded; });
    group->SetAlpha(1);
    group->SetBlocksRaycasts(true);
    // The size is read again after each delay, since ClearItems may have removed rows meanwhile.
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->Show();
        co_await Engine::Delay(_fadeInDelay);
    }
}

Engine::Routine SheetPanel::FadeOut() {
    group->SetBlocksRaycasts(false);
    for (const auto& row : rows)
        row->Hide();
    co_await Engine::Delay(0.1);
    Tween::Alpha(group, 0, 0.2f);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
