/*
 * Declares the cards of three offers that differ in what they ask for: an ad, money or a visit to
 * a page. Two of them handle their own buttons, while the paid one fills in the hooks of
 * PaidStoreItem. None keeps a copy of its offer's state.
 */
#pragma once

#include "ui/store/StoreItem.h"

namespace QuillmereGames::Fernhollow::Engine {
class Label;
}

namespace QuillmereGames::Fernhollow::UserInterface {

/// The card of `Purchasing::DailyOffer`.
class DailyOfferStoreItem : public StoreItem {
public:
    static void Describe(Engine::Fields<DailyOfferStoreItem>& fields);

    // Ends at once when the offer is not active. Otherwise it spans the whole ad, so the card's
    // state may change before it finishes.
    Engine::Task<> Claim();

private:
    void Awake() override;
    void Refresh() override;

    Engine::Ref<Engine::Label> _expiresText;
    Engine::Ref<Engine::Button> _claimButton;
    Engine::Ref<Engine::SceneObject> _notification;
};

/// The card of `Purchasing::StarterPack`.
class StarterPackStoreItem : public PaidStoreItem {
public:
    static void Describe(Engine::Fields<StarterPackStoreItem>& fields);

    // Static, so the pack can begin without a card at hand. StoreMenu passes its own call on to
    // this.
    static void StartStarterPack();

private:
    std::string ProductId() const override;
    void ShowPrice(const std::optional<std::string>& price) override;
    void ApplyRewards() override;
    bool IsOnSale() const override;
    void Refresh() override;

    Engine::Ref<Engine::Label> _expiresText, _purchasePriceText, _cashText;
    Engine::Ref<Engine::SceneObject> _notification;
};

/// The card of `Purchasing::SocialReward`: first it opens the page, then it offers the crystals.
class FacebookStoreItem : public StoreItem {
public:
    static void Describe(Engine::Fields<FacebookStoreItem>& fields);
    static bool CheckPackageAppIsPresent(const std::string& package);

    Engine::Task<> OpenFacebook();
    void ClaimRewards();

private:
    void Awake() override;
    void Refresh() override;

    Engine::Ref<Engine::Button> _openButton, _claimButton, _claimedButton;
    Engine::Ref<Engine::Label> _crystalsText;
    Engine::Ref<Engine::SceneObject> _notification;
    // The card's label and the claim both use this value, so the amount shown is the amount asked
    // for.
    int _crystals = 15;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
