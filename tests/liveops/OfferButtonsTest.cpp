/*
 * Checks that the offer buttons of the workshop scene follow the OffersManager. The tests change
 * offers directly in the manager, let some frames run so that the interface can catch up, and then
 * read what is shown.
 */
#include "driver/GameTest.h"
#include "engine/base/Clock.h"
#include "engine/ui/Slider.h"
#include "liveops/offers/OffersManager.h"
#include "ui/legacy/UIStore.h"

namespace QuillmereGames::Fernhollow::Testing {

namespace {

class OfferButtonsTest : public GameTest {
protected:
    OfferButtonsTest() : GameTest(Workshop()) {
        // The tests start offers at once, so the manager has to be ready before their bodies run.
        game.RunUntil([] { return Manager().Initialized(); });
        game.Run(3);
    }

    static DriverOptions Workshop() {
        DriverOptions options;
        options.scene = "workshop";
        return options;
    }

    static Offers::OffersManager& Manager() { return *Offers::OffersManager::Instance(); }

    void Pass(double minutes) {
        // The clock jumps first and the frames follow, since the buttons take up the new time only
        // while frames run.
        Engine::Clock::Advance(Engine::TimeSpan::FromMinutes(minutes));
        game.Frames(5);
    }
};

TEST_F(OfferButtonsTest, TheSideButtonFollowsTheOfferAndOpensTheStore) {
    const std::string faces[] = {"Plain Store", "Starter Pack", "Running Offer"};
    for (const std::string& expected : faces) {
        // The first face belongs to a store without an offer, so nothing is forced in that round;
        // each later round moves on to the next offer.
        if (expected != faces[0])
            Manager().ForceStartNextOffer();
        game.Frames(2);
        for (const std::string& face : faces)
            EXPECT_EQ(game.IsShown("Side Store/" + face), face == expected) << face;
        EXPECT_EQ(game.ShowsText("200%"), expected == "Starter Pack");
    }
    const Engine::Ref window = game.Find<UIStore>().Object().Children().front();
    // Makes sure that the window is still closed, or the check after the press would prove
    // nothing.
    ASSERT_FALSE(window->ActiveSelf());
    game.Press("Running Offer");
    EXPECT_TRUE(window->ActiveSelf());
}

TEST_F(OfferButtonsTest, TheTrifoldButtonCountsDownAndShowsTheFirstUnboughtSlot) {
    EXPECT_FALSE(game.IsShown("Trifold Offer"));
    Manager().StartTrifoldOffer("");
    // The offer lasts two hours, so 90.5 minutes are left and shown as 1h 30m. After the next 30.5
    // minutes, half the time is gone; the frames themselves take a moment, hence 59m 59s and a
    // slider near 0.5.
    Pass(29.5);
    EXPECT_EQ(game.Text("Trifold Offer/Discount"), "70%");
    EXPECT_EQ(game.Text("Trifold Offer/Time Left"), "1h 30m");

    // With slot 0 bought, the button turns to the discount of slot 1.
    Manager().PurchaseTrifoldOffer(0);
    Pass(30.5);
    EXPECT_EQ(game.Text("Trifold Offer/Discount"), "50%");
    EXPECT_EQ(game.Text("Trifold Offer/Time Left"), "59m 59s");
    EXPECT_NEAR(game.Find<Engine::Slider>("Trifold Offer/Time Left").Value(), 0.5, 0.001);

    // Once all three slots are bought, the button goes away although an hour is left.
    Manager().PurchaseTrifoldOffer(1);
    Manager().PurchaseTrifoldOffer(2);
    game.Frames(1);
    EXPECT_FALSE(game.IsShown("Trifold Offer"));
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
