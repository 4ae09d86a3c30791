#pragma once

#include "foundations/Singleton.h"

namespace QuillmereGames::Fernhollow::Engine {
class Image;
class Prefab;
class Sprite;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// The reward icons that fly from a button to a counter. A few are made once and used in turn, so a burst of more
/// takes over the oldest. Positions are in the world, as a transform gives them.
class UIAnimations : public Core::Singleton<UIAnimations> {
public:
    using Icon = std::shared_ptr<Engine::Sprite>;

    static void Describe(Engine::Fields<UIAnimations>& fields);

    void PlayCurrencyEffect(Engine::Vec3 from, int count, bool delay);
    void PlayCrystalsEffect(Engine::Vec3 from, int count);
    void PlayBoostEffect(Engine::Vec3 from, int id, int count);
    void PlaySpinsEffect(Engine::Vec3 from, int count);
    void PlayTimewarpEffect(Engine::Vec3 from, int count);
    void PlayMultipleItemEffect(Engine::Vec3 from, Engine::Vec3 to, Icon icon, int count);

private:
    void Awake() override;
    void Play(Engine::Vec3 from, const Engine::Ref<Engine::SceneObject>& to, Icon icon, int count, bool delay);
    Engine::Routine PlaySeveral(Engine::Vec3 from, Engine::Vec3 to, Icon icon, int count, bool delay);
    void PlayOne(Engine::Vec3 from, Engine::Vec3 to, const Icon& icon);

    Engine::Ref<Engine::SceneObject> _singleItemEffectsParent;
    std::shared_ptr<Engine::Prefab> _singleItemEffectPrefab;
    int _singleItemEffectsCount = 10;
    float _singleItemEffectSpreadRadius = 160; ///< Canvas units.
    Engine::Ref<Engine::SceneObject> _currencyDestination, _crystalsDestination, _timewarpDestination,
        _boostsDestination, _spinsDestination;
    Icon _crystalsIcon, _spinsIcon;

    std::vector<Engine::Ref<Engine::Image>> pool;
    size_t nextInPool = 0;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
