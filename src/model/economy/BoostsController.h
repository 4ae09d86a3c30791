#pragma once

#include "engine/scene/Scene.h"
#include "model/economy/BoostCollection.h"

namespace QuillmereGames::Fernhollow::Boosts {

/// Owns the boosts of each currency, and sets them up once the currencies are. A boost lasts as long as the scene.
class BoostsController : public Engine::Component {
public:
    static void Describe(Engine::Fields<BoostsController>& fields);

    /// Null in a scene without one.
    static BoostsController* Instance() { return Engine::Scene::FindCached<BoostsController>(); }

    bool Initialized() const { return initialized; }
    const BoostCollection& Cash() const { return _cashBoosts; }

    /// Null for a currency without boosts, and for any until `Initialized`.
    const BoostCollection* GetBoosts(const Currencies::Currency& currency) const;
    const BoostCollection* GetBoosts(const std::string& id) const;

private:
    void Start() override;
    Engine::Task<> WaitForCurrencies();

    BoostCollection _cashBoosts;
    std::vector<const BoostCollection*> boosts;
    bool initialized = false;
};

} // namespace QuillmereGames::Fernhollow::Boosts
