#pragma once

#include "engine/base/Services.h"

namespace QuillmereGames::Fernhollow::Data {

/// A counter that is not saved. The spins that the player holds are `LevelsState::FreeSpins`.
class FreeSpin {
public:
    static int Value() { return Engine::GameLocal<FreeSpin>().value; }
    static void SetValue(int count) { Engine::GameLocal<FreeSpin>().value = count; }

private:
    int value = 1;
};

} // namespace QuillmereGames::Fernhollow::Data
