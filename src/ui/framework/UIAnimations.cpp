/*
 * Flies icons from a point to a destination, using a fixed pool of images. The public calls choose
 * the icon and the destination and start a routine, which launches the icons one by one through
 * `PlayOne`. That takes the next image in the pool and gives it its spread, flight and fade.
 * `Awake` fills the pool, so it has to run before the first effect.
 */
#include "ui/framework/UIAnimations.h"

#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "model/economy/BoostsController.h"
#include "model/economy/CurrencyController.h"

namespace QuillmereGames::Fernhollow::UserInterface {

using Currencies::CurrencyController;
using Engine::Ease;
using Engine::Random;
using Engine::Tween;
using Engine::Vec3;

COMPONENT(UIAnimations);

void UIAnimations::Describe(Engine::Fields<UIAnimations>& fields) {
    FIELDS(_singleItemEffectsParent, _singleItemEffectPrefab, _singleItemEffectsCount, _singleItemEffectSpreadRadius,
           _currencyDestination, _crystalsDestination, _timewarpDestination, _boostsDestination, _spinsDestination,
           _crystalsIcon, _spinsIcon);
}

void UIAnimations::Awake() {
    // The images start transparent, so they stay unseen until `PlayOne` raises their alpha.
    for (int number = 1; number <= _singleItemEffectsCount; ++number) {
        auto& image = _singleItemEffectPrefab->Instantiate<Engine::Image>(*_singleItemEffectsParent);
        image.Object().SetName("Single Effect " + std::to_string(number));
        image.Object().Require<Engine::CanvasGroup>().SetAlpha(0);
        pool.emplace_back(image);
    }
}

void UIAnimations::PlayCurrencyEffect(Vec3 from, int count, bool delay) {
    Play(from, _currencyDestination, CurrencyController::Instance().Cash().Icon(), count, delay);
}

void UIAnimations::PlayCrystalsEffect(Vec3 from, int count) {
    Play(from, _crystalsDestination, _crystalsIcon, count, true);
}

void UIAnimations::PlayBoostEffect(Vec3 from, int id, int count) {
    // An id that matches no boost plays nothing.
    if (const auto* boost = Boosts::BoostsController::Instance()->Cash().BoostWithId(id))
        Play(from, _boostsDestination, boost->Icon(), count, true);
}

void UIAnimations::PlaySpinsEffect(Vec3 from, int count) {
    Play(from, _spinsDestination, _spinsIcon, count, true);
}

void UIAnimations::PlayTimewarpEffect(Vec3 from, int count) {
    Play(from, _timewarpDestination, CurrencyController::Instance().Cash().TimewarpButtonIcon(), count, true);
}

void UIAnimations::PlayMultipleItemEffect(Vec3 from, Vec3 to, Icon icon, int count) {
    StartRoutine(PlaySeveral(from, to, std::move(icon), count, false));
}

void UIAnimations::Play(Vec3 from, const Engine::Ref<Engine::SceneObject>& to, Icon icon, int count, bool delay) {
    // The destination's position is read once, here, so icons already launched do not follow a
    // counter that moves afterwards.
    StartRoutine(PlaySeveral(from, to->Transform().Position(), std::move(icon), count, delay));
}

// With a delay, each icon first waits a random time of up to 0.1 seconds, so a burst of ten
// trickles out over a second or so at the longest. Without one they all leave together. A count of
// zero or less launches nothing.
Engine::Routine UIAnimations::PlaySeveral(Vec3 from, Vec3 to, Icon icon, int count, bool delay) {
    for (int i = 0; i < count; ++i) {
        if (delay)
            co_await Engine::Delay(Random::Range(0.0f, 0.1f));
        PlayOne(from, to, icon);
    }
}

void UIAnimations::PlayOne(Vec3 from, Vec3 to, const Icon& icon) {
    // The counter keeps growing and the remainder wraps it: with a pool of 10, the eleventh icon
    // gets image 0 again, even if that one is still flying.
    Engine::Image& image = *pool[nextInPool++ % pool.size()];
    auto& group = image.Object().Require<Engine::CanvasGroup>();
    // The spread is authored in canvas units while positions are in the world, so the scale factor
    // converts it: 160 at a factor of 2 gives a radius of 320.
    const float radius = _singleItemEffectSpreadRadius * image.Object().GetInParent<Engine::Canvas>()->ScaleFactor();

    // Tweens left from the image's last flight would go on moving it, so they are cancelled before
    // it is placed.
    Tween::CancelAll(image);
    image.Transform().SetPosition(from);
    image.Transform().SetLocalScale(Vec3(Random::Range(0.7f, 1.0f)));
    image.SetSprite(icon);
    // This fade runs beside the sequence, not as a step of it. The icon is opaque after 0.1
    // seconds while it still drifts outward for 0.5; it then flies for 0.7 and fades for 0.1,
    // which makes 1.3 seconds in all.
    Tween::Alpha(group, 1, 0.1f);
    Tween::Sequence(image)
        .Append(Tween::Move(image, from + Vec3(Random::InsideUnitCircle() * radius, 0), 0.5f).SetEase(Ease::OutCubic))
        .Append(Tween::Move(image, to, 0.7f).SetEase(Ease::InOutCubic))
        .Append(Tween::Alpha(group, 0, 0.1f));
}

} // namespace QuillmereGames::Fernhollow::UserInterface
