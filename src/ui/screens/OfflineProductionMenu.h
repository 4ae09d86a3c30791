#pragma once

#include "model/economy/OfflineEarnings.h"
#include "ui/framework/Menu.h"

namespace QuillmereGames::Fernhollow::Engine {
class AudioClip;
class Button;
class CanvasGroup;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

class FadeChildrenWidget;

/// Offers what a long absence has earned: once for leaving the popup in any way, twice for an ad, four times for
/// crystals. One opening pays once, and until it has, the saved game keeps the absence.
class OfflineProductionMenu : public Menu {
public:
    static constexpr int X4_PRICE = 15;

    static void Describe(Engine::Fields<OfflineProductionMenu>& fields);

    /// The player has gone to the store for crystals; the offer waits, unchanged.
    bool OnHold() const { return onHold; }

    void Setup() override;
    void Show() override;
    void Hide() override;

    Engine::Task<> OnAdsClicked();
    void OnCrystalsClicked();

private:
    bool IsOnOffer() const { return open && offer && offer->IsPayable(); }
    void UpdateVisuals();
    bool Claim(int factor, const std::shared_ptr<Engine::AudioClip>& sound, int flyingCoins);

    Engine::Ref<Engine::Label> _earnedTimeText, _earnedAmountText, _maxTimeText, _earningRateText;
    Engine::Ref<Engine::Button> _crystalsButton, _adsButton;
    Engine::Ref<FadeChildrenWidget> _children;
    float _fadeInSpeed = 0.2f;
    float _fadeOutSpeed = 0.1f;
    std::shared_ptr<Engine::AudioClip> _x2Sound, _x4Sound, _claimSound;

    Engine::Ref<Engine::CanvasGroup> group;
    std::optional<Production::OfflineEarnings> offer;
    bool open = false, onHold = false, watchingAd = false;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
