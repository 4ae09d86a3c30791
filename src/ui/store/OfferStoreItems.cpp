/*
 * Runs three offer cards that read their state from the offer models and the saved purchases, and
 * redraw it in Refresh. The daily card pays out after a rewarded ad and the social card after its
 * page has been opened, each through its own button handlers. The starter pack only answers the
 * questions of PaidStoreItem, which does the buying, granting and saving. In each case the model
 * grants the reward, and the effects played here are only for show.
 */
#include "ui/store/OfferStoreItems.h"

#include "analytics/AnalyticsManager.h"
#include "engine/host/Host.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundations/MathUtils.h"
#include "foundations/TimeExtensions.h"
#include "model/economy/StoreOffers.h"
#include "model/state/RuntimeData.h"
#include "platform/AppStore.h"
#include "platform/Settings.h"
#include "ui/framework/UIAnimations.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::UserInterface {

using Purchasing::DailyOffer;
using Purchasing::StarterPack;
using Runtime::RuntimeData;

namespace {
std::string ExpiryText(Engine::TimeSpan left) {
    return "expires in " + Utils::TimeExtensions::FormatSpan(left);
}
} // namespace

COMPONENT(DailyOfferStoreItem);
COMPONENT(StarterPackStoreItem);
COMPONENT(FacebookStoreItem);

void DailyOfferStoreItem::Describe(Engine::Fields<DailyOfferStoreItem>& fields) {
    fields.Inherit<StoreItem>();
    FIELDS(_expiresText, _claimButton, _notification);
}

void DailyOfferStoreItem::Awake() {
    _claimButton->OnClick.AddListener(this, &DailyOfferStoreItem::Claim);
}

void DailyOfferStoreItem::Refresh() {
    _expiresText->SetText(ExpiryText(DailyOffer::TimeLeft()));
    _notification->SetActive(DailyOffer::IsActive());
}

Engine::Task<> DailyOfferStoreItem::Claim() {
    // Checked before the ad, so that nobody watches one for an offer that has already ended.
    if (!DailyOffer::IsActive())
        co_return;
    AnimatePurchase();
    // The order matters: the claim is tried only after the ad has counted. It can still be
    // refused, for instance when the offer has changed during the wait, and then no crystals fly.
    if (co_await WatchRewardedAd() && DailyOffer::Claim())
        UIAnimations::Instance().PlayCrystalsEffect(Transform().Position(), 10);
}

void StarterPackStoreItem::Describe(Engine::Fields<StarterPackStoreItem>& fields) {
    fields.Inherit<PaidStoreItem>();
    FIELDS(_expiresText, _purchasePriceText, _cashText, _notification);
}

void StarterPackStoreItem::StartStarterPack() {
    // A refused start leaves nothing to report or save, so repeated calls do no harm to the
    // records.
    if (!StarterPack::Start())
        return;
    Analytics::AnalyticsManager::Instance().OnGenerateStarterPack(0, 0);
    RuntimeData::Instance().Save().Forget();
}

// The price lookup, the purchase and the claim of kept purchases all go by this one id.
std::string StarterPackStoreItem::ProductId() const {
    return StarterPack::PRODUCT_ID;
}

// Purchase asks this at the tap, so a pack that has run out is not sold. Kept purchases are
// granted without asking, because they are already paid for.
bool StarterPackStoreItem::IsOnSale() const {
    return StarterPack::IsActive();
}

// Without a product the label keeps its text and the card stays in view, unlike the crystal card,
// which hides itself.
void StarterPackStoreItem::ShowPrice(const std::optional<std::string>& price) {
    if (price)
        _purchasePriceText->SetText(*price);
    else
        Engine::Log::Error("Product starter_pack is missing from catalog");
}

void StarterPackStoreItem::Refresh() {
    _expiresText->SetText(ExpiryText(StarterPack::TimeLeft()));
    _cashText->SetText(Utils::MathUtils::PrefixBigNumber(RuntimeData::Instance().Purchases().StarterPackCash));
    _notification->SetActive(StarterPack::IsActive());
}

void StarterPackStoreItem::ApplyRewards() {
    // The rewards come before the effects, and the caller saves once this returns.
    StarterPack::ApplyRewards();
    const Engine::Vec3 from = Transform().Position();
    UIAnimations::Instance().PlayCrystalsEffect(from, 10);
    UIAnimations::Instance().PlayCurrencyEffect(from, 10, true);
    UIAnimations::Instance().PlayBoostEffect(from, StarterPack::BOOST_ID, 1);
}

void FacebookStoreItem::Describe(Engine::Fields<FacebookStoreItem>& fields) {
    fields.Inherit<StoreItem>();
    FIELDS(_openButton, _claimButton, _claimedButton, _crystalsText, _notification, _crystals);
}

bool FacebookStoreItem::CheckPackageAppIsPresent(const std::string& package) {
    // The whole package name must match, so a part of one does not count.
    return std::ranges::count(Engine::Service<Platform::AppStore>().InstalledPackages(), package) > 0;
}

void FacebookStoreItem::Awake() {
    // Written once, since the amount does not change while the card lives.
    _crystalsText->SetText(std::to_string(_crystals));
    _openButton->OnClick.AddListener(this, &FacebookStoreItem::OpenFacebook);
    _claimButton->OnClick.AddListener(this, &FacebookStoreItem::ClaimRewards);
}

void FacebookStoreItem::Refresh() {
    const auto& purchases = RuntimeData::Instance().Purchases();
    const bool opened = purchases.FacebookOpened, claimed = purchases.FacebookClaimed;
    // At most one of the three buttons shows: with neither flag set the open button, with only
    // opened set the claim button, with both the claimed one. The badge stays until both are set.
    _openButton->Object().SetActive(!opened && !claimed);
    _claimButton->Object().SetActive(opened && !claimed);
    _claimedButton->Object().SetActive(opened && claimed);
    _notification->SetActive(!opened || !claimed);
}

Engine::Task<> FacebookStoreItem::OpenFacebook() {
    const bool installed = CheckPackageAppIsPresent("com.facebook.katana");
    Engine::Log::Info(std::string("Facebook App installed: ") + (installed ? "True" : "False"));
    // The setting is chosen by whether the app is installed, so a device without it gets the web
    // link.
    Engine::Host::Current().OpenLink(Platform::Setting(installed ? "socialAppLink" : "socialWebLink"));
    AnimatePurchase();
    // Refresh reads the flag set below, so the claim button replaces the open button about half a
    // second after the link was opened.
    co_await Engine::Delay(0.5);
    RuntimeData::Instance().Purchases().FacebookOpened = true;
}

void FacebookStoreItem::ClaimRewards() {
    // The model decides whether the reward is due. On a refusal the card neither pulses nor plays
    // the effect.
    if (!Purchasing::SocialReward::Claim(_crystals))
        return;
    AnimatePurchase();
    UIAnimations::Instance().PlayCrystalsEffect(Transform().Position(), 10);
}

} // namespace QuillmereGames::Fernhollow::UserInterface
