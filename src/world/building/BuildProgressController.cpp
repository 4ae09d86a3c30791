/*
 * Ties an island's models to the saved building progress. Setup collects the items, waits for the
 * save and the designs, hands over the metadata and only then lets FixedUpdate work. From there
 * each tick compares the saved stages with those on show. Growth within one save is animated and
 * may raise a prompt, while any other change is simply set.
 */
#include "world/building/BuildProgressController.h"

#include "engine/scene/Fields.h"
#include "model/design/GameDesign.h"
#include "model/state/RuntimeData.h"
#include "ui/framework/MainMenusController.h"
#include "world/building/BuildAnimation.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Building {

using Gameplay::GameDesign;
using Runtime::RuntimeData;

namespace {
constexpr int ITEMS_PER_ISLAND = 22;

// On the first island.
constexpr int RATE_US_ITEM = 10;
constexpr int STARTER_PACK_ITEM = 6;
} // namespace

COMPONENT(BuildProgressController);

void BuildProgressController::Describe(Engine::Fields<BuildProgressController>& fields) {
    FIELDS(_buildSetId, _buildSetTitle);
}

Engine::Task<> BuildProgressController::Initialize() {
    for (BuildAnimation* item : Object().GetAllInChildren<BuildAnimation>())
        items.emplace_back(item);
    // The models measure themselves in their own creation hooks, which follow this one.
    co_await Engine::EndOfFrame();
    // The designs are needed for the lookup below, the save for the first FixedUpdate.
    co_await Engine::WaitUntil(
        [] { return RuntimeData::Instance().Initialized() && GameDesign::BUILD_SETS_INITIALIZED(); });

    design = GameDesign::BUILD_SETS().at(_buildSetId);
    design->InitializeMeta(ConstructBuildSetMeta());
    // No count on show is -1 yet, so the first pass sets even an item with 0 stages. It does so
    // without animation or prompts, because shownRecord is still empty.
    cache.assign(design->Items().size(), -1);
    initialized = true;
    FixedUpdate();
}

Gameplay::BuildSetDesignMeta BuildProgressController::ConstructBuildSetMeta() const {
    Gameplay::BuildSetDesignMeta meta{_buildSetTitle};
    // Placeholders go in first, so an id without a model keeps a name that stands out: ITEM 7 sits
    // at index 6. An item whose id lies outside the list throws below.
    for (int number = 1; number <= ITEMS_PER_ISLAND; ++number)
        meta.Items.push_back({fmt::format("ITEM {} (missing metadata!)", number)});
    for (const auto& item : items)
        meta.Items.at(item->Id()) = {item->Title(), item->Icon(), item->Object()};
    return meta;
}

void BuildProgressController::FixedUpdate() {
    if (!initialized)
        return;
    // The record is remembered weakly: once it is gone the lock gives null, so a new record at the
    // same address cannot pass for the old one.
    const auto progress = RuntimeData::Instance().Progress().GetSet(_buildSetId, true);
    // What another save has built is shown as it stands: the player has not just bought it.
    const bool sameSave = std::exchange(shownRecord, progress).lock() == progress;
    for (const auto& item : items) {
        const int id = item->Id(), built = progress->GetItemProgress(id);
        // The new count is stored before either branch, so each change is acted on once.
        const int before = std::exchange(cache[id], built);
        if (built > before && sameSave) {
            item->UpdateProgress(Fraction(id, built));
            RaisePrompts(id, built);
        } else if (built != before) {
            item->SetProgress(Fraction(id, built));
        }
    }
}

float BuildProgressController::Fraction(int id, int built) const {
    // The cast comes before the division: 3 of 4 stages give 0.75, where whole numbers would give
    // 0.
    return static_cast<float>(built) / design->Items()[id]->StagesCount();
}

void BuildProgressController::RaisePrompts(int id, int built) const {
    auto* menus = UserInterface::MainMenusController::Instance();
    if (!menus)
        return;
    // Every stage gained on this item gets here, not just the last, as long as RateUsStep is not
    // negative.
    if (_buildSetId == 0 && id == RATE_US_ITEM && RuntimeData::Instance().Levels().RateUsStep >= 0)
        menus->ShowRateUs();
    if (_buildSetId == 0 && id == STARTER_PACK_ITEM)
        menus->StartStarterPack();

    // The final item is read from the ends of the design lists, so the prompt moves along when
    // islands or items are added.
    const auto& lastIsland = *GameDesign::BUILD_SETS().back();
    const auto& lastItem = *lastIsland.Items().back();
    if (_buildSetId == lastIsland.Id() && id == lastItem.Id() && built == lastItem.StagesCount())
        menus->ShowPrestige();
}

} // namespace QuillmereGames::Fernhollow::Building
