/*
 * Checks how coroutine tasks wait, fail, cancel and move between the main thread and workers.
 * Tasks start running when they are called and go on as frames are played, and many of them add a
 * note when their wait is over. The order of the notes is then the order in which they were
 * resumed.
 */
#include "engine/async/CompletionSource.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Time.h"
#include "engine/base/Errors.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

using ::testing::ElementsAre;

class Tasks : public Testing::EngineTest {
protected:
    // Takes its arguments by value because the coroutine may still be suspended after the caller's
    // own have gone.
    Task<> Note(Wait wait, std::string note) {
        co_await wait;
        notes.push_back(note);
    }

    std::vector<std::string> notes;
};

Task<> FailAfter(double seconds, std::string message) {
    co_await Delay(seconds);
    throw Error(message);
}

TEST_F(Tasks, OnlyWaitsThatAreAlreadyOverDoNotYield) {
    Note(EndOfFrame(), "end").Forget();
    Note(NextFrame(), "next").Forget();
    // A delay of 0 still waits for the next frame, unlike a condition that already holds.
    Note(Delay(0), "delay").Forget();
    Note(WaitUntil([] { return true; }), "holds").Forget();
    Note(SwitchToMainThread(), "main").Forget();
    EXPECT_THAT(notes, ElementsAre("holds", "main"));
    Frames(1);
    EXPECT_THAT(notes, ElementsAre("holds", "main", "next", "delay", "end"));
}

TEST_F(Tasks, TheTimeScaleStretchesGameTimeOnly) {
    Time::SetScale(0.5f);
    Note(Delay(0.5), "game").Forget();
    Note(DelayRealtime(0.5), "real").Forget();
    // At half speed 0.5 seconds of game time take 60 frames, so after 59 only the realtime delay
    // is over.
    Frames(59);
    EXPECT_THAT(notes, ElementsAre("real"));
    Frames(1);
    EXPECT_THAT(notes, ElementsAre("real", "game"));
}

TEST_F(Tasks, AFailingConditionFailsItsWaiter) {
    const auto task = Note(WaitUntil([] { return Time::Frame() > 0 ? throw ArgumentError("no") : false; }), "");
    EXPECT_THROW(Await(task), ArgumentError);
}

TEST_F(Tasks, ASourceResumesItsWaiterInlineAndMayBeDroppedByIt) {
    auto source = std::make_unique<CompletionSource<int>>();
    // The slot is a parameter and not a capture: parameters live in the coroutine's frame, while
    // captures would go with the temporary lambda.
    const auto waiter = [](std::unique_ptr<CompletionSource<int>>* slot) -> Task<int> {
        const int value = co_await (*slot)->GetTask();
        // Destroys the source while its SetResult is still running further up the stack, so
        // SetResult must not touch the source after resuming the waiter.
        slot->reset();
        co_return value;
    }(&source);
    EXPECT_TRUE(source->SetResult(7));
    ASSERT_TRUE(waiter.IsDone());
    EXPECT_EQ(waiter.Result(), 7);
}

TEST_F(Tasks, WhenAllWaitsForEveryTaskAndGathersTheFailures) {
    // Both failures come long before the slow task ends, yet its note must be there when the error
    // arrives.
    const auto all = WhenAll({FailAfter(0.1, "a"), Note(Delay(1), "slow"), FailAfter(0.2, "b")});
    EXPECT_THROW(Await(all), AggregateError);
    EXPECT_THAT(notes, ElementsAre("slow"));
}

TEST_F(Tasks, ForgottenFailuresAreReportedButCancellationsAreNot) {
    FailAfter(0.1, "boom").Forget();
    const auto canceled = FailAfter(0.1, "never");
    canceled.Forget();
    canceled.Cancel();
    Run(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("boom"));
    EXPECT_THROW(canceled.Result(), OperationCanceled);
}

TEST_F(Tasks, QuittingLetsWorkerJobsAndWhatFollowsThemFinish) {
    const auto chain = []() -> Task<int> {
        const int first = co_await RunOnWorker([] { return 1; });
        co_return first + co_await RunOnWorker([] { return 2; });
    }();
    // The second job is not queued until the first has finished, so Quit has to keep resuming
    // tasks and not just wait for the jobs it finds.
    application->Quit();
    ASSERT_TRUE(chain.IsDone());
    EXPECT_EQ(chain.Result(), 3);
}

struct Hopper : Component {
    Task<> Hop() {
        // Has no end of its own; destroying the component is what stops it. The count goes up on
        // the main thread, where the test reads it.
        for (;; ++hops) {
            co_await SwitchToWorker();
            EXPECT_FALSE(Scheduler::IsMainThread());
            co_await Nested();
            EXPECT_TRUE(Scheduler::IsMainThread());
        }
    }
    Task<> Nested() {
        co_await RunOnWorker([] {});
    }
    int hops = 0;
};

TEST(ConcurrentWorkers, AComponentCanBeDestroyedWhileItsTaskIsOnAWorker) {
    Application application({});
    for (int round = 0; round < 200; ++round) {
        SceneObject& object = Scene::Root().CreateChild("");
        auto& hopper = object.Add<Hopper>();
        const auto task = hopper.Hop();
        // Destroys the object after at least 0, 1 or 2 hops in turn, so that the task is caught at
        // different points.
        while (hopper.hops < round % 3)
            application.Frame(0.01);
        object.Destroy();
        application.Frame(0.01);
        EXPECT_TRUE(task.IsCanceled());
    }
}

} // namespace
} // namespace QuillmereGames::Fernhollow::Engine
