#pragma once

#include "foundations/Singleton.h"

namespace QuillmereGames::Fernhollow::Production {

/// Pays the boosted income once per period. Time left over carries into the next period, so every second is paid
/// exactly once however the frames fall.
class ProductionController : public Core::Singleton<ProductionController> {
public:
    static void Describe(Engine::Fields<ProductionController>& fields);

    bool Initialized() const { return initialized; }

private:
    void Start() override;
    void Update(float seconds) override;
    Engine::Task<> WaitForEconomy();

    float _updateRate = 1;
    float updateTimer = 0;
    bool initialized = false;
};

} // namespace QuillmereGames::Fernhollow::Production
