#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::MiniGame {

class MiniGameAnimator;

/// Starts the performance on its object when an item is complete, and stops it when a prestige resets that item.
class MiniGameStub : public Engine::Component {
public:
    static void Describe(Engine::Fields<MiniGameStub>& fields);

    void StartMiniGame();
    void StopMiniGame();

private:
    void Awake() override { Initialize().Forget(); }
    void Update(float seconds) override;

    Engine::Task<> Initialize();

    int _buildSetId = 0;
    int _startItemId = 0;

    bool initialized = false;
    bool miniGameStarted = false;
};

/// Once an item is complete, runs a performance through its three phases over and over, for as long as the island is
/// shown. Despite its name it is no debugging aid.
class MiniGameDebug : public Engine::Component {
public:
    static void Describe(Engine::Fields<MiniGameDebug>& fields);

private:
    enum class Phase { Locked, Starting, Waiting, Tapping };

    void Awake() override { WaitForUnlock().Forget(); }
    void Update(float seconds) override;

    Engine::Task<> WaitForUnlock();

    /// Counts the present phase down, and tells whether it is over.
    bool CountDown(float seconds);

    Engine::Ref<MiniGameAnimator> _miniGameAnimator;
    float _fishWaitMaxTime = 5;
    float _tappingMaxTime = 5;
    int _buildSetId = 0;
    int _itemId = 0;

    Phase phase = Phase::Locked;
    float timeLeft = 0;
};

} // namespace QuillmereGames::Fernhollow::MiniGame
