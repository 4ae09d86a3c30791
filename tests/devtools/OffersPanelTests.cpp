/*
 * Checks that the debug panel for offers and the `OffersManager` agree in both directions: presses
 * on the panel change the manager, and changes in the manager show in the toggles and the header.
 * Where the manager is changed directly, frames are run before the panel is read, so that it can
 * catch up.
 */
#include "devtools/DebugOffersPanel.h"
#include "devtools/DebugSceneTest.h"
#include "engine/ui/Button.h"
#include "liveops/offers/OffersManager.h"

#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Testing {
namespace {

using DevTools::DebugOffersPanel;
using Offers::OfferLevel;

class OffersPanelTest : public DebugSceneTest {
protected:
    static Offers::OffersManager& Manager() { return *Offers::OffersManager::Instance(); }
    Engine::Toggle& Segment(const std::string& name) { return game.Find<Engine::Toggle>("Segments/" + name); }
    std::string Header() { return game.Text("Offers Panel/Header"); }
};

TEST(OffersPanelTime, RoundsTheHoursDownAndKeepsTheSigns) {
    // 3909 is 3600 + 5 * 60 + 9. Hours are not carried into days, so 93599 gives 25h. For -30 the
    // hours round down from a small fraction to -1, while the minutes and seconds keep their own
    // values of 0 and -30.
    const std::pair<int, const char*> cases[] = {
        {3909, "1h 5m 9s"}, {0, "0h 0m 0s"}, {93599, "25h 59m 59s"}, {-30, "-1h 0m -30s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(DebugOffersPanel::TimeText(Engine::TimeSpan::FromSeconds(seconds)), text);
}

TEST_F(OffersPanelTest, CannotBeUsedUntilTheOffersHaveLoaded) {
    // Single frames catch the panel while the offers are still loading, and the assertion below
    // makes sure of that.
    game.Frames(1);
    game.Press("Open Debug");
    game.Frames(1);
    ASSERT_FALSE(Manager().Initialized());
    EXPECT_EQ(Header(), "Offers - Initializing");
    EXPECT_FALSE(Segment("Whale").IsUsable());

    game.RunUntil([] { return Manager().Initialized(); });
    game.Frames(1);
    EXPECT_TRUE(Segment("Whale").IsUsable());
}

TEST_F(OffersPanelTest, TheTogglesAndTheSegmentFollowEachOther) {
    BeginWithPanelsOpen();
    Manager().SetOffersEnabled(false);
    const std::pair<const char*, OfferLevel> steps[] = {
        {"Minnow", OfferLevel::Minnow}, {"Unknown", OfferLevel::Unknown}, {"Dolphin", OfferLevel::Dolphin}};
    for (const auto& [toggle, level] : steps) {
        Press(std::string("Segments/") + toggle);
        EXPECT_EQ(Manager().Level(), level) << toggle;
    }

    // Proves that the presses above were reported, and takes their events away so that the next
    // check sees just those of the second press.
    ASSERT_THAT(game.TakeEvents().dump(), ::testing::HasSubstr("offer_level_set"));
    Press("Segments/Dolphin");
    EXPECT_TRUE(Segment("Dolphin").IsOn());
    EXPECT_THAT(game.TakeEvents().dump(), ::testing::Not(::testing::HasSubstr("offer_level_set")))
        << "a second press on the segment that is set";

    // The other direction: the level is set behind the panel's back, and the toggles must follow
    // without setting it back.
    Manager().SetLevel(OfferLevel::Whale);
    game.Frames(2);
    EXPECT_EQ(Manager().Level(), OfferLevel::Whale);
    EXPECT_TRUE(Segment("Whale").IsOn());
    EXPECT_FALSE(Segment("Dolphin").IsOn());
}

TEST_F(OffersPanelTest, TheButtonsStartTheirOffers) {
    BeginWithPanelsOpen();
    Press("Next offer"); // A player's first offer is the starter pack, whatever the segment.
    // A start button replaces the offer that is running, so no purchase or wait is needed in
    // between.
    Press("Start sorting");
    // Asserted, not just expected, since the next line dereferences the active offer.
    ASSERT_TRUE(Manager().OfferAvailable());
    EXPECT_TRUE(Manager().IsSortingOffer(*Manager().ActiveOffer()));
    EXPECT_THAT(Header(), ::testing::StartsWith("Offers - Ends in "));

    Press("Start pack");
    ASSERT_TRUE(Manager().OfferAvailable());
    EXPECT_TRUE(Manager().IsStarterPack(*Manager().ActiveOffer()));

    // Buying ends the offer: the header turns to the wait for the next one and the popup has
    // nothing to open.
    Manager().PurchaseOffer(0);
    game.Frames(1);
    EXPECT_THAT(Header(), ::testing::StartsWith("Offers - Next offer in "));
    EXPECT_FALSE(game.Find<Engine::Button>("Offer popup").Interactable());
    Press("Next offer");
    EXPECT_TRUE(Manager().OfferAvailable());

    Press("Start trifold");
    EXPECT_EQ(Manager().TrifoldActiveTitle(), "DEBUG TRIFOLD OFFER");
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Testing
