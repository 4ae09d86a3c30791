#pragma once

#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::DevTools {

enum class CurrencyType { CASH, EVENT };

/// Multiplies the cash by a thousand.
class DebugCurrencyAdd : public Engine::Component {
public:
    static void Describe(Engine::Fields<DebugCurrencyAdd>& fields);

    /// Any currency but the cash is an `ArgumentError`.
    void Add();

private:
    CurrencyType _currencyType = CurrencyType::CASH;
};

/// Adds stars to the season pass.
class DebugAddStars : public Engine::Component {
public:
    static void Describe(Engine::Fields<DebugAddStars>& fields);

    void AddStars(int count);
};

/// Sets the time scale from toggles. Switching any of them off returns to normal speed.
class SpeedUp : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpeedUp>& fields);

    void SpeedUpTime10X(bool on);
    void SpeedUpTime5X(bool on);
    void SpeedUpTime2X(bool on);
};

} // namespace QuillmereGames::Fernhollow::DevTools
