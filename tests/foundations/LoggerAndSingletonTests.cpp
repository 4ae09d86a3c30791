/*
 * Checks the exact text of logged errors, the thread on which a worker's line is written, and how
 * a singleton is looked up. The fixture collects log lines, and taking them empties the
 * collection, so each check sees just what was logged since the last one.
 */
#include "foundations/Logger.h"
#include "foundations/Singleton.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace QuillmereGames::Fernhollow {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Logging = Testing::EngineTest;
using Singletons = Testing::EngineTest;

std::exception_ptr Failure(const char* message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

TEST_F(Logging, ComposesErrorLines) {
    // An aggregate inside another is flattened, so "a" and "b" end up in one entry, straight after
    // the prefix. The null exception logs nothing, which is why five calls give four entries. An
    // engine error adds the place where it was made; a standard one cannot.
    const auto nested = std::make_exception_ptr(Engine::AggregateError({Failure("b")}));
    Logger::LogExceptionOnMainThread(Failure("boom"), "Fetch failed");
    Logger::LogExceptionOnMainThread(std::make_exception_ptr(Engine::AggregateError({Failure("a"), nested})), "Load");
    Logger::LogExceptionOnMainThread(std::exception_ptr());
    Logger::LogExceptionOnMainThread("alone");
    Logger::LogExceptionOnMainThread(std::make_exception_ptr(Engine::Error("own")));
    EXPECT_THAT(TakeErrors(), ElementsAre("Fetch failed boom \n ", "Loada \n \nb \n \n", "alone",
                                          ::testing::StartsWith("own \n at LoggerAndSingletonTests.cpp:")));
}

TEST_F(Logging, AWorkersLineIsWrittenOnTheMainThread) {
    // Starts as true, so the test also fails if the listener is never called.
    bool writtenOnWorker = true;
    Engine::Service<Engine::Log>().AddListener([&](auto&) { writtenOnWorker = Engine::detail::IsWorkerThread(); });
    Await(Engine::RunOnWorker([] { Logger::LogOnMainThread("from afar"); }));
    EXPECT_THAT(TakeLog(), ElementsAre("from afar"));
    EXPECT_FALSE(writtenOnWorker);
}

struct Keeper : Core::Singleton<Keeper> {};

TEST_F(Singletons, AreFoundOnceAndAgainAfterTheirDestruction) {
    // The exact wording is expected, including its spelling.
    EXPECT_THAT([] { Keeper::Instance(); },
                ::testing::ThrowsMessage<Engine::NullReferenceError>("No instances of singletone Keeper!"));
    auto& first = Engine::Scene::Root().CreateChild("").Add<Keeper>();
    auto& second = Engine::Scene::Root().CreateChild("").Add<Keeper>();
    // With two keepers present, the first lookup reports the duplicate and remembers its choice;
    // the second one returns it without searching or complaining again.
    EXPECT_EQ(&Keeper::Instance(), &first);
    EXPECT_EQ(&Keeper::Instance(), &first);
    EXPECT_THAT(TakeErrors(), ElementsAre("Multiple Instances of Singletone of type Keeper!"));

    first.Object().Destroy();
    // The lookup comes after a frame, once the destruction has taken effect. The remembered keeper
    // is gone by then, so a new search has to find the second, now without a duplicate to report.
    Frames(1);
    EXPECT_EQ(Await(Keeper::ThreadSafeInstance()).Get(), &second);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace QuillmereGames::Fernhollow
