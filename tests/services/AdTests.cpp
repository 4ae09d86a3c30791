/*
 * Checks when ads are shown, what they block meanwhile and how their revenue is added up. The
 * tests ask AdsManager for an ad, let the driver watch or close it, and then look at the screen,
 * the input blocker, the sound and the stored revenue. Settings and listeners that have to act on
 * the start are put in place before Begin.
 */
#include "driver/PlayTest.h"
#include "platform/AdMediation.h"
#include "platform/Preferences.h"
#include "services/ads/AdsManager.h"
#include "world/audio/AudioManager.h"

#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using Advertisement::AdsManager;
using Ads = PlayTest;
using ::testing::Contains;
using ::testing::HasSubstr;

bool IsInputBlocked() {
    return Engine::Scene::Root().Find("Interface/Input Blocker")->ActiveSelf();
}

TEST_F(Ads, InterstitialsKeepTheirIntervalAndEveryThirdOffersTheirRemoval) {
    game.Config("interstitial_interval", "10");
    game.Config("ads_remove_prompt_frequency", "3");
    Begin();
    std::string seen;
    // With an interval of 10, the first ad comes at once. The next request, 1.5 seconds later, is
    // refused and does not count. The two after pauses of 10 are shown, and the last of them is
    // the third ad, which brings the offer.
    for (const double pause : {0, 1, 10, 10}) {
        game.Run(pause);
        AdsManager::Instance().ShowInterstitialAd().Forget();
        game.Run(0.5);
        seen += Screen() == "Remove Ads" ? "offer " : game.IsShown("Ad") ? "ad " : "none ";
        if (game.IsShown("Ad"))
            Press("Ad/Close");
    }
    EXPECT_EQ(seen, "ad none ad offer ");
}

TEST_F(Ads, ARefusedSecondAdLeavesTheFirstOnesBlockAndSilenceInPlace) {
    Begin();
    const auto first = AdsManager::Instance().ShowRewardedAd();
    // The refusal must not run the clean-up that belongs to the first ad, or the player could tap
    // behind it and would hear the game.
    EXPECT_THROW(AdsManager::Instance().ShowRewardedAd().Result(), Engine::InvalidOperationError);
    EXPECT_TRUE(IsInputBlocked());
    EXPECT_FALSE(Audio::AudioManager::Instance()->IsAudioEnabled());

    WatchAd();
    EXPECT_NO_THROW(first.Result());
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_TRUE(Audio::AudioManager::Instance()->IsAudioEnabled());
}

TEST_F(Ads, AnAdThatCannotBeShownFailsAndFreesTheInput) {
    Begin();
    game.Fail("ads");
    // The order matters: the first request has an ad that cannot be displayed, and the second
    // finds none loaded.
    for (const char* failure : {"Rewarded ad failed to display.", "Failed to load video ad."}) {
        EXPECT_THAT([&] { game.Await(AdsManager::Instance().ShowRewardedAd()); },
                    ::testing::ThrowsMessage<Engine::Error>(HasSubstr(failure)));
        game.Run(0.1);
        EXPECT_FALSE(IsInputBlocked());
    }
    EXPECT_THAT(game.TakeErrors(), ::testing::Each(HasSubstr("Failed to load video ad.")));
}

TEST_F(Ads, RevenueAddsUpToTheCountrysThreshold) {
    Begin();
    // The first ad leaves 0.05 waiting. The second brings the sum to the threshold, and the stored
    // amount goes back to 0.
    for (const float kept : {0.05f, 0.0f}) {
        AdsManager::Instance().ShowRewardedAd().Forget();
        WatchAd();
        EXPECT_EQ(Engine::Service<Platform::Preferences>().GetFloat("VovizoTroasCache"), kept);
    }
}

TEST_F(Ads, RevenueOfAnUnknownCountryIsReportedAtTheLowerThreshold) {
    Engine::Service<Platform::AdMediation>().Initialized.AddListener(
        [](const Platform::AdConfiguration& configuration) {
            // The event hands out a constant reference, so the cast is what lets the test blank
            // the country before the game starts.
            const_cast<std::string&>(configuration.countryCode).clear();
        });
    Begin();
    // Drops the events of the start, so that those read at the end come from the ad.
    game.TakeEvents();
    const auto ad = AdsManager::Instance().ShowRewardedAd();
    WatchAd();
    EXPECT_NO_THROW(ad.Result());
    // A single ad is enough here, while the test above still has 0.05 waiting after its first.
    EXPECT_EQ(Engine::Service<Platform::Preferences>().GetFloat("VovizoTroasCache"), 0.0f);
    EXPECT_THAT(game.TakeEvents().dump(), HasSubstr(R"("total_Ads_Revenue_002")"));
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
