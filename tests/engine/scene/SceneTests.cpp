/*
 * Takes components through creation, frames, deactivation and destruction and compares the order
 * in which they report. Witness adds a line to a common journal in its hooks and coroutines;
 * TakeJournal hands the lines over and empties it, so an expectation covers what happened since
 * the last call. Started returns a witness that is past its first frame, with the journal already
 * cleared.
 */
#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

using ::testing::ElementsAre;

struct Journal {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeJournal() {
    return std::exchange(GameLocal<Journal>().lines, {});
}

struct Witness : Component {
    void Note(const std::string& what) { GameLocal<Journal>().lines.push_back(Object().Name() + " " + what); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Task<> Work() {
        // Runs however the coroutine ends, so clean-up is noted after worked and also when the
        // task is cancelled during the delay.
        const Finally cleanUp([&] { Note("clean-up"); });
        co_await Delay(1);
        Note("worked");
    }
    Routine Inner() {
        co_await Delay(1);
        Note("inner");
    }
    Routine Outer(Witness* helper) {
        // Waits for a routine that runs on helper, so destroying helper must end this one too,
        // even on another object.
        co_await helper->Inner();
        Note("outer");
    }
    Routine SwitchOff() {
        Object().SetActive(false);
        co_await NextFrame();
        Note("survived");
    }
};
COMPONENT(Witness);

struct Clumsy : Component {
    void FixedUpdate() override { ++steps; }
    void Update(float) override { throw Error("tripped"); }
    int steps = 0;
};

class Scenes : public Testing::EngineTest {
protected:
    Witness& Started(const std::string& name) {
        auto& witness = Scene::Root().CreateChild(name).Add<Witness>();
        Frames(1);
        TakeJournal();
        return witness;
    }
};

TEST_F(Scenes, HooksRunInOrderAndWaitForTheFirstActivation) {
    SceneObject& a = Create("{name: a, Witness: {}, children: [{name: b, Witness: {}}, "
                            "{name: c, active: false, Witness: {}}]}");
    EXPECT_THAT(TakeJournal(), ElementsAre("a awake", "a enable", "b awake", "b enable"));
    Frames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("a start", "b start"));
    EXPECT_EQ(Scene::FindAll<Witness>().size(), 2u);
    EXPECT_EQ(Scene::FindAll<Witness>(Search::IncludeInactive).size(), 3u);

    a.SetActive(false);
    // c is switched on beneath an inactive parent, so its awake waits until a returns. a and b are
    // enabled again then, but neither awakes nor starts twice.
    a.Find("c")->SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("a disable", "b disable"));
    a.SetActive(true);
    Frames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("a enable", "b enable", "c awake", "c enable", "c start"));
}

TEST_F(Scenes, AFailingHookDoesNotStopTheFrameAndALongFrameIsCapped) {
    auto& clumsy = Scene::Root().CreateChild("").Add<Clumsy>();
    Scene::Root().CreateChild("").Add<Clumsy>();
    application->Frame(10);
    // Two errors show that the second component still ran after the first one threw, and 16 steps
    // are all that a frame of 10 seconds may catch up.
    EXPECT_THAT(TakeErrors(), ElementsAre("tripped", "tripped"));
    EXPECT_EQ(clumsy.steps, 16);
}

TEST_F(Scenes, DeactivationEndsRoutinesButNotTasks) {
    Witness& a = Started("a");
    a.StartRoutine(a.Outer(&a));
    Run(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("a inner", "a outer"));

    const auto routine = a.StartRoutine(a.Outer(&a));
    a.Work().Forget();
    // Runs at once up to its first await, which is why routine has already ended on the next line.
    a.StartRoutine(a.SwitchOff());
    EXPECT_FALSE(routine.IsRunning());
    Run(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("a disable", "a worked", "a clean-up"));
}

TEST_F(Scenes, DestructionCancelsTasksRoutinesListenersAndHandles) {
    Witness &a = Started("a"), &b = Started("b");
    const Ref<Witness> handle = a;
    const auto task = a.Work();
    const auto borrowing = b.StartRoutine(b.Outer(&a));
    Event<> event;
    event.AddListener([&] { a.Object().Destroy(); });
    event.AddListener(&a, [&] { a.Note("heard"); });

    // Destroy takes effect after the event is over, so the second listener is still heard.
    // Clean-up comes before disable and destroy, while Note can still ask the object for its name.
    event.Invoke();
    Run(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("a heard", "a clean-up", "a disable", "a destroy"));
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(borrowing.IsRunning());
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Note("late"), NullReferenceError);
}

TEST_F(Scenes, ListenersRunOnASnapshotAndGoWithTheirOwner) {
    Witness& a = Started("a");
    Event<int> event;
    int sum = 0;
    event.AddListener(&a, [&](int value) { event.AddListener([&](int later) { sum += later * 10; }), sum += value; });
    // The listener added during the call waits for the next one, hence 1. Later the owned listener
    // is gone and the ownerless one adds 2 * 10, making 21.
    event.Invoke(1);
    EXPECT_EQ(sum, 1);
    a.Object().Destroy();
    Frames(1);
    event.Invoke(2);
    EXPECT_EQ(sum, 21);
}

TEST_F(Scenes, WorldPosesFollowParentsAndSurviveAChangeOfParent) {
    SceneObject& parent = Create("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2, "
                                 "children: [{name: child, position: [1, 0, 0]}]}");
    SceneObject& child = *parent.Find("child");
    // The child's (1, 0, 0) is doubled, turned 90 degrees about y to (0, 0, -2) and then shifted
    // by 10 in x. After SetParent its local pose takes over the former world pose.
    EXPECT_NEAR(child.Transform().Position().z, -2, 1e-5);
    parent.Transform().SetLocalPosition({10, 5, 0});
    EXPECT_NEAR(child.Transform().Position().y, 5, 1e-5);
    child.SetParent(Scene::Root());
    EXPECT_NEAR(child.Transform().LocalPosition().x, 10, 1e-5);
    EXPECT_NEAR(child.Transform().LocalEuler().y, 90, 1e-3);
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Engine
