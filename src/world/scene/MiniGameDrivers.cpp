/*
 * Drives performances from the player's progress on one item of one island. Both drivers first
 * wait until the saved data and the design are ready. The first then compares progress with the
 * item's stages in each update and starts or stops to match; the second waits once for completion
 * and from then on cycles through timed phases.
 */
#include "world/scene/MiniGameDrivers.h"

#include "engine/scene/Fields.h"
#include "model/design/GameDesign.h"
#include "model/state/RuntimeData.h"
#include "world/scene/MiniGameAnimator.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::MiniGame {

using Gameplay::GameDesign;
using Runtime::RuntimeData;

namespace {

bool IsModelReady() {
    const RuntimeData* data = Engine::Scene::FindCached<RuntimeData>();
    return data && data->Initialized() && GameDesign::BUILD_SETS_INITIALIZED();
}

// The island is found by its position in the list, but the item by its id. A pair that matches
// nothing throws instead of giving a count of zero, which would make the item look complete.
int StagesCountOf(int buildSetId, int itemId) {
    const auto& islands = GameDesign::BUILD_SETS();
    if (buildSetId >= 0 && buildSetId < std::ssize(islands))
        for (const auto& item : islands[buildSetId]->Items())
            if (item->Id() == itemId)
                return item->StagesCount();
    throw Engine::ArgumentError(fmt::format("Island {} has no item {}.", buildSetId, itemId));
}

} // namespace

COMPONENT(MiniGameStub);
COMPONENT(MiniGameDebug);

void MiniGameStub::Describe(Engine::Fields<MiniGameStub>& fields) {
    FIELDS(_buildSetId, _startItemId);
    ACTIONS(StartMiniGame, StopMiniGame);
}

Engine::Task<> MiniGameStub::Initialize() {
    co_await Engine::WaitUntil(IsModelReady);
    initialized = true;
}

void MiniGameStub::Update(float /*seconds*/) {
    // Updates can come while Initialize is still waiting, and the data read below is not ready
    // until then.
    if (!initialized)
        return;
    const auto progress = RuntimeData::Instance().Progress().GetSet(_buildSetId, false);
    // Without a record nothing changes, so a performance already under way goes on.
    if (!progress)
        return;

    const int stages = StagesCountOf(_buildSetId, _startItemId);
    const bool isComplete = progress->GetItemProgress(_startItemId) >= stages;
    // The flag limits the animator call to the change itself. With 3 stages, progress going 2, 3,
    // 3 starts it once, and a drop to 0 stops it once.
    if (isComplete && !miniGameStarted)
        StartMiniGame();
    else if (!isComplete && miniGameStarted)
        StopMiniGame();
}

void MiniGameStub::StartMiniGame() {
    miniGameStarted = true;
    Object().Require<MiniGameAnimator>().StartMiniGame();
}

void MiniGameStub::StopMiniGame() {
    miniGameStarted = false;
    Object().Require<MiniGameAnimator>().StopMiniGame();
}

void MiniGameDebug::Describe(Engine::Fields<MiniGameDebug>& fields) {
    FIELDS(_miniGameAnimator, _fishWaitMaxTime, _tappingMaxTime, _buildSetId, _itemId);
}

Engine::Task<> MiniGameDebug::WaitForUnlock() {
    co_await Engine::WaitUntil(IsModelReady);
    const int stages = StagesCountOf(_buildSetId, _itemId);

    // The record is looked up each time, because signing in replaces it.
    co_await Engine::WaitUntil([this, stages] {
        return RuntimeData::Instance().Progress().GetSet(_buildSetId, true)->GetItemProgress(_itemId) == stages;
    });
    // Until this is set the phase is Locked, which no branch of Update handles.
    phase = Phase::Starting;
}

void MiniGameDebug::Update(float seconds) {
    if (phase == Phase::Starting) {
        phase = Phase::Waiting;
        timeLeft = _fishWaitMaxTime;
        _miniGameAnimator->StartMiniGame();
    }
    // A phase entered above is counted down in the same update: with a wait of 5 seconds and a
    // frame of 0.1, 4.9 are left at its end.
    if (phase == Phase::Waiting && CountDown(seconds)) {
        phase = Phase::Tapping;
        timeLeft = _tappingMaxTime;
        _miniGameAnimator->StartTapping();
    }
    if (phase == Phase::Tapping && CountDown(seconds)) {
        // The branch for this phase lies above, so the next round begins with the next update.
        phase = Phase::Starting;
        _miniGameAnimator->FinishMiniGame();
    }
}

bool MiniGameDebug::CountDown(float seconds) {
    timeLeft -= seconds;
    return timeLeft <= 0;
}

} // namespace QuillmereGames::Fernhollow::MiniGame
