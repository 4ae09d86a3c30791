/*
 * Tests the database layer, which reads and writes nodes in the cloud and keeps a dated copy of
 * each in the preferences. The first group changes the cloud, the connection or the stored entries
 * behind the layer's back and checks which source answers and what is logged. The last tests write
 * the cache from several threads, one of them with a hand-made order of events that would deadlock
 * if the cache and the preferences took their locks in opposite orders. Cache entries sit under a
 * db_ prefix, next to a list of their keys.
 */
#include "engine/async/Scheduler.h"
#include "engine/base/Clock.h"
#include "model/state/SaveTest.h"

#include <future>
#include <latch>
#include <thread>

namespace QuillmereGames::Fernhollow::Database {

namespace {

using Engine::TimeSpan;
using testing::ElementsAre;
using testing::StartsWith;
using Numbers = std::vector<int>;

class DatabaseLayer : public Testing::SaveTest {
protected:
    const DatabaseSettings node{"node"};
};

TEST_F(DatabaseLayer, ACopyAnswersUpToItsAgeAndNeverInPlaceOfAFailedRead) {
    Await(Db().Set(Numbers{1}, node));
    // Changes the cloud without the layer's knowledge, so the value tells where an answer came
    // from: 1 is the copy, 2 the cloud.
    Cloud().WriteNow("node", "[2]");
    Relaunch();
    // Exactly one day after the write, the last moment at which the copy may still answer for this
    // node.
    Engine::Clock::SetVirtual(Db().Cache().TryGetFromCache("node")->WriteDate + TimeSpan::FromDays(1));
    EXPECT_EQ(Await(Db().Fetch<Numbers>(node)), Numbers{1});
    // Without an age the copy is passed over. The read does not renew it either, as the next line,
    // which accepts a copy of any age, still gets 1.
    EXPECT_EQ(Await(Db().Fetch<Numbers>(DatabaseSettings("node", std::nullopt))), Numbers{2});
    EXPECT_EQ(Await(Db().Fetch<Numbers>(DatabaseSettings("node", TimeSpan::MAX))), Numbers{1});

    SetOffline(true);
    // The failed read gives the caller's default and not the outdated copy, and logs nothing. Back
    // online, the cloud's value is returned and replaces the copy.
    EXPECT_EQ(Await(Db().Fetch(node, Numbers{9})), Numbers{9});
    EXPECT_THAT(TakeErrors(), ElementsAre());
    SetOffline(false);
    EXPECT_EQ(Await(Db().Fetch<Numbers>(node)), Numbers{2});
    EXPECT_EQ(Cached("node"), "[2]");
}

TEST_F(DatabaseLayer, AMissingNodeIsItsOwnFailureFromTheCloudAndFromTheCache) {
    EXPECT_THROW(Await(Db().Fetch<Numbers>(node)), MissingNodeError);
    SetOffline(true);
    // The first read stored that the node is missing, so the same error comes back offline. The
    // node called other was never read, so its failure is a plain connection error and must not be
    // taken for a missing node.
    EXPECT_THROW(Await(Db().Fetch<Numbers>(node)), MissingNodeError);
    EXPECT_ANY_THROW(Await(Db().Fetch<Numbers>(DatabaseSettings("other"))));
    const auto missing = "[DATABASE] Fetch Error from node: MissingNodeError: There is no node node.";
    EXPECT_THAT(TakeErrors(), ElementsAre(missing, missing, StartsWith("[DATABASE] Fetch Error from other: Error: ")));
}

TEST_F(DatabaseLayer, PrimitivesArePlainInTheCloudAndInvariantTextInTheCache) {
    EXPECT_FALSE(Await(Db().Fetch(node, false)));
    // A default handed to the caller is not stored, or it would later pass for a value from the
    // cloud.
    EXPECT_FALSE(Preferences().HasKey("db_node"));

    Await(Db().Set(true, node));
    Await(Db().Set(std::string("a b"), DatabaseSettings("text")));
    EXPECT_EQ(Cloud().ReadNow(""), R"({"node":true,"text":"a b"})");
    EXPECT_EQ(Preferences().GetString("db_cache_keys"), "node;text");
    EXPECT_THAT(Preferences().GetString("db_node"),
                testing::MatchesRegex(R"(\{"write_date":"2026-03-02T12:00:00[.0-9]*Z","json":"True"\})"));
    // Offline, the answers can come only from the cache, which shows that the text True turns back
    // into a bool and the string into itself.
    SetOffline(true);
    EXPECT_TRUE(Await(Db().Fetch<bool>(node)));
    EXPECT_EQ(Await(Db().Fetch<std::string>(DatabaseSettings("text"))), "a b");
}

TEST_F(DatabaseLayer, ARefusedWriteOrRemovalIsReportedAndKeepsTheCopy) {
    Await(Db().Set(1, node));
    SetOffline(true);
    // A refused write throws, while a refused removal returns false; both are logged. The copy
    // keeps the 1 that the cloud still has.
    EXPECT_THROW(Await(Db().Set(2, node)), Engine::Error);
    EXPECT_FALSE(Await(Db().Delete(node)));
    EXPECT_EQ(Cached("node"), "1");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[DATABASE] Set Error to node: "),
                                          StartsWith("[DATABASE] Delete Error to node: ")));
    SetOffline(false);
    EXPECT_TRUE(Await(Db().Delete(node)));
    EXPECT_FALSE(Preferences().HasKey("db_node"));
    EXPECT_EQ(Cloud().ReadNow("node"), std::nullopt);
}

TEST_F(DatabaseLayer, DamagedCacheEntriesAreLoggedAndSkipped) {
    // Lost has no entry, torn is cut off in the middle, odd has a field too many, and good is
    // listed twice. The readable entry must survive its neighbours.
    Preferences().SetString("db_cache_keys", "lost;torn;odd;good;good;tree/torn");
    Preferences().SetString("db_torn", R"({"write_da)");
    Preferences().SetString("db_tree/torn", R"({"write_da)");
    Preferences().SetString("db_odd", R"({"write_date":"2026-03-02T12:00:00Z","json":"1","more":1})");
    Preferences().SetString("db_good", R"({"write_date":"2026-03-02T12:00:00Z","json":"1"})");
    EXPECT_EQ(Cached("good"), "1");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[Database] Cache corrupted! Cached object missing lost", testing::HasSubstr("torn"),
                            testing::HasSubstr("odd"), testing::HasSubstr("tree/torn")));
    // A missing entry is dropped from the list; a damaged one stays listed for rescue until it is written or deleted.
    Db().Cache().Delete("never");
    // Deleting an unknown key still rewrites the list, now sorted and with good named once.
    EXPECT_EQ(Preferences().GetString("db_cache_keys"), "good;odd;torn;tree/torn");
    EXPECT_EQ(Db().Cache().UnreadableEntry("torn"), R"({"write_da)");
    Db().Cache().Delete("torn");
    // Deleting a node also removes the entries below it, here tree/torn.
    Db().Cache().Delete("tree");
    EXPECT_EQ(Preferences().GetString("db_cache_keys"), "good;odd");
    EXPECT_FALSE(Preferences().HasKey("db_torn"));
    EXPECT_FALSE(Preferences().HasKey("db_tree/torn"));
}

TEST_F(DatabaseLayer, ThreadsShareTheCacheWithoutLosingEntries) {
    constexpr int THREADS = 4, ENTRIES = 25;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < THREADS; ++thread)
        threads.emplace_back([thread] {
            // Each thread has its own range of 25, thread 2 for example 50 to 74, so a missing key
            // can only come from a lost update of the shared list.
            for (int entry = thread * ENTRIES; entry < (thread + 1) * ENTRIES; ++entry)
                Db().Cache().Write(std::to_string(entry), "1");
        });
    for (auto& thread : threads)
        thread.join();
    // Starts anew so that the entries are read from the preferences and not from the memory of the
    // cache that wrote them.
    Relaunch();
    for (int entry = 0; entry < THREADS * ENTRIES; ++entry)
        EXPECT_EQ(Cached(std::to_string(entry)), "1") << entry;
}

/// Preferences that tell when a worker first opens a group, before it waits for any other thread's.
class WorkersGroupsSeen : public Platform::LocalPreferences {
public:
    using LocalPreferences::LocalPreferences;

    // The signal is given before the base class is called, since that call may block while another
    // thread's group is open. A latch must not be counted below zero, so exchange lets just the
    // first worker through.
    void Together(const std::function<void()>& changes) override {
        if (Engine::WorkerPool::IsWorkerThread() && !seen.exchange(true))
            workerOpens.count_down();
        LocalPreferences::Together(changes);
    }

    std::latch workerOpens{1};

private:
    // Atomic because several workers may open groups at the same time.
    std::atomic<bool> seen = false;
};

TEST(Cache, AWorkerAndAGroupOfTheMainThreadThatBothWriteItBothEnd) {
    using namespace std::chrono_literals;
    const Testing::TemporaryFolder folder;
    Engine::Services services;
    Engine::Scheduler& scheduler = services.Provide<Engine::Scheduler>(false);
    auto& preferences = services.Provide<Platform::Preferences, WorkersGroupsSeen>(folder.Path() / "preferences.db");
    Data::CacheManager cache("db_");

    // The latch and the promise are declared before the task that uses them and so outlive it: the
    // future of std::async waits for its task when destroyed.
    std::latch inGroup(1);
    std::promise<void> workerWrote;
    const std::future<void> worker = workerWrote.get_future();
    // The main thread's part runs on a thread of its own, so that two threads waiting for each other fail the test
    // rather than hang it.
    std::future<void> main = std::async(std::launch::async, [&] {
        preferences.Together([&] {
            preferences.SetString("claim", "taken");
            inGroup.count_down();
            // The worker is in its write of the cache, at the door of its group.
            preferences.workerOpens.wait();
            // Written with the group still open and the worker waiting for it. If the worker held
            // a cache lock at this point, neither thread could go on.
            cache.Write("main", "2");
        });
    });
    // The worker starts only once the group is open; otherwise it could finish first and the two
    // would never meet.
    inGroup.wait();
    scheduler.Workers().Start([&] {
        cache.Write("worker", "1");
        workerWrote.set_value();
    });
    if (main.wait_for(10s) != std::future_status::ready || worker.wait_for(10s) != std::future_status::ready) {
        ADD_FAILURE() << "The worker and the main thread wait for each other.";
        // Neither can be freed, nor what they hold destroyed.
        std::fflush(stdout);
        // Leaves without running destructors, which would wait for the stuck task for ever. It
        // does not flush streams either, hence the flush before it.
        std::_Exit(EXIT_FAILURE);
    }
    // Rethrows whatever the task threw, which waiting alone would hide.
    main.get();
    EXPECT_EQ(cache.TryGetFromCache("main")->Json, "2");
    EXPECT_EQ(cache.TryGetFromCache("worker")->Json, "1");
    // Both keys are in the list, so neither write overwrote the other's update.
    EXPECT_EQ(preferences.GetString("db_cache_keys"), "main;worker");
    EXPECT_EQ(preferences.GetString("claim"), "taken");
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Database
