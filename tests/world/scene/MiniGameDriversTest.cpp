/*
 * Checks how two drivers make an item's animation follow its building progress in the save. Start
 * puts the animated sheep into the scene, lets some frames pass and only then loads the save, so a
 * driver has to wait for it. LeaveUnbuilt then changes the progress, and StateAfter lets time pass
 * and names the state reached.
 */
#include "model/state/RuntimeData.h"
#include "model/state/SaveTest.h"
#include "world/scene/AnimatorStateListener.h"
#include "world/scene/MiniGameAnimator.h"

namespace QuillmereGames::Fernhollow::MiniGame {

namespace {

using Runtime::RuntimeData;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ItemPerformance : public Testing::SaveTest {
protected:
    /// The sheep stands in the scene before the save is loaded.
    void Start(const std::string& driver, const std::string& finalListener = "Last") {
        // The states form a ring: start leads from Asleep to Graze, tap to Hop and finish to Bow,
        // which falls back to Asleep when its clip of one second ends.
        sheep = Create("{" + driver + ", MiniGameAnimator: {finalStateListenerName: " + finalListener + R"(,
                startTriggerName: start, tappingTriggerName: tap, finishTriggerName: finish},
            AnimatorStateListener: {listenerName: Last},
            Animator: {states: [
                {name: Asleep, triggers: {start: Graze}},
                {name: Graze, triggers: {tap: Hop}},
                {name: Hop, triggers: {finish: Bow}},
                {name: Bow, next: Asleep, behaviours: [.], clip: {length: 1}}]}})");
        Frames(3);
        InitDesign();
        Create("{RuntimeData: {}, CurrencyController: {cash: {id: cash, defaultAmount: 1.5K}}}");
        RuntimeData::Instance().SetUserId("ann");
        Await(RuntimeData::Instance().Init());
        Frames(3);
    }

    static void LeaveUnbuilt(int stages) {
        const int all = Gameplay::GameDesign::BUILD_SETS()[1]->Items()[4]->StagesCount();
        // Passing true creates the set if the save has none yet.
        RuntimeData::Instance().Progress().GetSet(1, true)->SetItemProgress(4, all - stages);
    }

    std::string StateAfter(double seconds) {
        Run(seconds);
        return sheep->Require<Engine::Animator>().StateName();
    }

    Engine::Ref<Engine::SceneObject> sheep;
};

TEST_F(ItemPerformance, TheHeldOneFollowsCompletionBothWays) {
    Start("MiniGameStub: {buildSetId: 1, startItemId: 4}");
    // Waiting for the item must not itself add its set to the save.
    EXPECT_FALSE(RuntimeData::Instance().Progress().GetSet(1, false));
    // No trigger leads from Graze straight to Asleep, and the long way passes through a bow of one
    // second. To be asleep within 0.1 seconds, the animator has to be reset.
    for (const int missing : {1, 0, 500, 0}) {
        LeaveUnbuilt(missing);
        EXPECT_EQ(StateAfter(0.1), missing == 0 ? "Graze" : "Asleep") << missing;
    }
}

TEST_F(ItemPerformance, TheTimedOneCyclesForGoodEvenIfTheSaveWasReplacedBefore) {
    Start("MiniGameDebug: {miniGameAnimator: ., buildSetId: 1, itemId: 4}");
    int bows = 0;
    sheep->Require<MiniGameAnimator>().OnFinalAnimationFinished.AddListener([&] { ++bows; });
    // Replaced before the item is complete, so the driver has to notice the completion in the new
    // save.
    Await(RuntimeData::Instance().ReplaceSave(RuntimeData::CreateNewSave()));
    LeaveUnbuilt(1);
    EXPECT_EQ(StateAfter(1), "Asleep");

    LeaveUnbuilt(0);
    EXPECT_EQ(StateAfter(4.9), "Graze");
    // Progress is taken away while the sheep grazes, but the cycle goes on. Counted from
    // completion, it still grazes at 4.9 seconds, hops at 5.2, bows at 10.2 and grazes again at
    // 11.4, with one finished bow reported.
    LeaveUnbuilt(500);
    EXPECT_EQ(StateAfter(0.3), "Hop");
    EXPECT_EQ(StateAfter(5), "Bow");
    EXPECT_EQ(bows, 0);
    EXPECT_EQ(StateAfter(1.2), "Graze");
    EXPECT_EQ(bows, 1);
}

TEST_F(ItemPerformance, AnUnknownListenerOrItemIsLogged) {
    Start("MiniGameDebug: {miniGameAnimator: ., buildSetId: 1, itemId: 40}", "Other");
    EXPECT_EQ(StateAfter(1), "Asleep");
    // The matcher also fixes the order: the listener's error comes before the item's.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no state listener 'Other'"), HasSubstr("no item 40")));
}

} // namespace

} // namespace QuillmereGames::Fernhollow::MiniGame
