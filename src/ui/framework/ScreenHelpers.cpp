/*
 * Gives screens a few shared checks, a rewarded-ad call and a restartable scale animation. The
 * checks answer at once from the controllers' present state, the ad call answers when its
 * coroutine ends, and the animation remembers its last tween so that a new one can replace it.
 */
#include "ui/framework/ScreenHelpers.h"

#include "foundations/Logger.h"
#include "model/economy/BoostsController.h"
#include "services/ads/AdsManager.h"
#include "ui/framework/MainMenusController.h"
#include "ui/framework/Menu.h"

namespace QuillmereGames::Fernhollow::UserInterface {

bool EconomyIsReady() {
    const auto* boosts = Boosts::BoostsController::Instance();
    return boosts && boosts->Initialized();
}

bool IsOnCurrentScreen(const Engine::Component& component) {
    const auto* menus = MainMenusController::Instance();
    const Engine::SceneObject* screen = menus && menus->Current() ? &menus->Current()->Object() : nullptr;
    const Engine::SceneObject* object = &component.Object();
    // Climbs from the object through its ancestors until it meets the current menu's object. With
    // no current menu `screen` is null, so the climb runs past the root and the answer is false.
    while (object && object != screen)
        object = object->Parent();
    return object != nullptr;
}

Engine::Task<bool> WatchRewardedAd() {
    try {
        co_await Advertisement::AdsManager::Instance().ShowRewardedAd();
        co_return true;
    } catch (...) {
        // Whatever the ad call throws ends here, so a caller that awaits this gets false and needs
        // no handler of its own.
        Logger::LogExceptionOnMainThread(std::current_exception());
        co_return false;
    }
}

Engine::Tween Pulse::Play(Engine::Component& target, float factor, float seconds) {
    // Layouts take no notice of scale, so a list stays still around the card.
    running.Cancel();
    // The new shake starts from a scale of 1, wherever the cancelled one had got to.
    target.Transform().SetLocalScale(Engine::Vec3(1));
    return running = Engine::Tween::Scale(target, factor, seconds).SetEase(Engine::Ease::Shake);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
